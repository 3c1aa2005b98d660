#include "exams/questions/choice/choice_question.h"

#include "toolkit/display/scripts.h"

namespace exams {

QStringList ChoiceQuestion::examOptionList() const
{
    QStringList captions;
    for (const TermRef& option : item().ac)
        captions.append(captionOf(*option));
    return captions;
}

QList<bool> ChoiceQuestion::japaneseOptions() const
{
    // The options of one question are in one language, so that among options with kana those written in
    // kanji alone are Japanese as well; without kana, ideographs are the mother language's.
    const QStringList options = examOptionList();
    const bool speaksJapanese = std::ranges::any_of(options, toolkit::holdsKana);
    QList<bool> japanese;
    for (const QString& option : options)
        japanese.append(toolkit::holdsKana(option) || (speaksJapanese && toolkit::holdsIdeographs(option)));
    return japanese;
}

void ChoiceQuestion::pick(int index)
{
    if (!m_takesPicks)
        return;
    assign(m_picked, index);
    engine().upAnswer();
    optionTapped(*item().ac.at(index));
}

void ChoiceQuestion::judge()
{
    assign(m_takesPicks, false);
    engine().showResultState({item().ac.value(m_picked) == item().rightAc, item().right});
}

} // namespace exams
