/*
 * Asks for the reading or meaning of one term, fits the title to the screen and plays the sounds
 * of the title and of tapped options.
 */
#include "exams/questions/choice/choose_word_group.h"

#include "exams/engine/exam_player.h"
#include "shell/config.h"

namespace exams {

using shell::Config;

void ChooseWordGroup::initChooseExam(const ExamItemRef& item)
{
    // A term with a practiseTxt is asked for its reading, any other for its meaning.
    const bool isKana = !item->rightAc->practiseTxt.isEmpty();
    ask(item, isKana ? Config::text("examScreen.chooseReading") : Config::text("examScreen.chooseMeaning"));
    engine().localPractise = Direction::WordToCn;
}

int ChooseWordGroup::titleSize() const
{
    constexpr qsizetype lengthOfAKanaPair = 3;
    // At least 1, so that an empty title does not divide by zero. On a width of 1000, two
    // characters get 0.7 * 1000 / 2 = 350 and four get 0.6 * 1000 / 4 = 150.
    const qsizetype length = std::max<qsizetype>(examTitle().size(), 1);
    const qreal shareOfWidth = length > lengthOfAKanaPair ? 0.6 : 0.7;
    return qRound(shareOfWidth * Config::nScreenWidth() / qreal(length));
}

void ChooseWordGroup::playMp3()
{
    if (hasSound())
        examPlayer().playMp3(*item().rightAc);
}

void ChooseWordGroup::optionTapped(const Term& option)
{
    // Does not ask hasSound(), so a tapped option is heard in a challenge too.
    examPlayer().playMp3(option);
}

} // namespace exams
