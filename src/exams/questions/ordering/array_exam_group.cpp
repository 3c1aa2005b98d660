/*
 * Deals an item's terms as shuffled chips and takes the order in which the learner lays them out
 * as the answer. Taps arrive as events: laying a chip tells the engine that there is an answer,
 * and taking back the last one withdraws it. The direction settled at setup decides the prompt,
 * the captions and the sounds, so it has to be known before the chips get their captions.
 */
#include "exams/questions/ordering/array_exam_group.h"

#include "exams/engine/exam_player.h"
#include "shell/config.h"
#include "toolkit/chance.h"

namespace exams {

using toolkit::ArrayButton;
using toolkit::CopyArrayButton;
using toolkit::Event;

ArrayExamGroup::ArrayExamGroup(ExamGroup* screen)
    : Question(screen)
{
    addEventListener(ArrayButton::PICK_CHIP, this,
                     [this](const Event& tap) { place(*static_cast<ArrayButton*>(tap.target)); });
    addEventListener(CopyArrayButton::RETURN_CHIP, this, [this](const Event& tap) {
        resetArrayAnswer(*static_cast<CopyArrayButton*>(tap.target));
    });
}

void ArrayExamGroup::initArrayExam(const ExamItemRef& item)
{
    ask(item, shell::Config::text("exam.l"));
    // Only word lists draw a direction, with even chances; a sentence keeps the one that the
    // engine already has.
    if (!isSentence())
        engine().localPractise =
            std::bernoulli_distribution()(toolkit::random()) ? Direction::CnToWord : Direction::WordToCn;
    // Kept as a copy, because the setup of another question may change the engine's direction
    // while this one is still in use.
    m_direction = engine().localPractise;

    // The captions are made from the pool in this order, so that a chip's index finds its term in
    // playChip(). Shuffling the pool again later would give chips the wrong sounds.
    m_pool = toolkit::shuffled(item->listAc, toolkit::random());
    m_arrayGroup.startList(captionsOf(m_pool));
    m_answerGroup.creatAnswerView(m_arrayGroup.rowNum(), m_arrayGroup.hHeight());
}

QString ArrayExamGroup::sub() const
{
    if (isSentence())
        return item().text;
    return asksForMeanings() ? item().eStr : item().cStr;
}

QStringList ArrayExamGroup::captionsOf(const QList<TermRef>& terms) const
{
    QStringList captions;
    for (const TermRef& term : terms)
        captions.append(asksForMeanings() ? term->cSub : term->eSub);
    return captions;
}

void ArrayExamGroup::playPrompt()
{
    // A sentence has one sound of its own, while a word list plays its terms in the order that is
    // asked for.
    if (hasSound())
        examPlayer().playMp3(isSentence() ? QList{item().rightAc} : item().listAc);
}

void ArrayExamGroup::playChip(const ArrayButton& chip) const
{
    // Only chips that show the words themselves speak. Segments of a sentence and meanings stay
    // silent.
    if (!isSentence() && !asksForMeanings())
        examPlayer().playMp3(*m_pool.at(chip.index()));
}

void ArrayExamGroup::place(ArrayButton& chip)
{
    m_answerGroup.decideAddElement(chip);
    engine().upAnswer();
    playChip(chip);
}

void ArrayExamGroup::resetArrayAnswer(CopyArrayButton& chip)
{
    playChip(chip.parentButton());
    m_answerGroup.resetArryAnswer(chip);
    if (m_answerGroup.chips()->isEmpty())
        engine().dropAnswer();
}

void ArrayExamGroup::judge()
{
    m_arrayGroup.setEnabled(false);
    m_answerGroup.setEnabled(false);
    // By their captions, since two chips that read the same are as good as each other.
    engine().showResultState({m_answerGroup.captions() == captionsOf(item().listAc), item().right});
}

void ArrayExamGroup::backClean()
{
    Question::backClean();
    m_answerGroup.cleanAll();
    m_arrayGroup.cleanAll();
}

} // namespace exams
