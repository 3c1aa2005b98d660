/*
 * Turns key presses into the text of the selected field, and all fields together into one verdict.
 * Typing and deleting both go through setText, which also tells the engine whether there is an
 * answer to judge. becomeCurrent has to select a field before the first key, because the selection
 * starts as null and is dereferenced unchecked.
 */
#include "exams/questions/typing/typing_question.h"

#include "exams/engine/exam_player.h"

namespace exams {
namespace {

const QString keySound = "Asset/type.mp3";

} // namespace

QStringList TypingQuestion::letterKeys() const
{
    // An empty separator splits between the characters and leaves empty strings at both ends,
    // which are skipped. Repeated letters give repeated keys.
    QStringList keys = item().listStr.split("", Qt::SkipEmptyParts);
    keys.sort();
    return keys << "'";
}

void TypingQuestion::setTypebtn(FillWordButton& field)
{
    // The old field is reset first, so that choosing the same field again still leaves it
    // selected.
    if (m_preTypeBtn)
        m_preTypeBtn->setState(FillWordButton::State::Normal);
    m_preTypeBtn = &field;
    field.setState(FillWordButton::State::Select);
}

void TypingQuestion::typeIn(const QString& key)
{
    const QString& text = selectedField().resultTxt();
    const bool isNeedlessSpace = key == " " && (text.isEmpty() || text.endsWith(' '));
    if (!isNeedlessSpace)
        setText(text + key);
}

void TypingQuestion::deleteLast()
{
    QString text = selectedField().resultTxt();
    text.chop(1);
    setText(text);
}

void TypingQuestion::setText(const QString& text)
{
    selectedField().setResultTxt(text);
    const auto isEmpty = [](const FillWordButton* field) { return field->resultTxt().isEmpty(); };
    // A single empty field is enough to withdraw the answer.
    std::ranges::any_of(m_typeBtnArray, isEmpty) ? engine().dropAnswer() : engine().upAnswer();
}

void TypingQuestion::playKeySound() const
{
    examPlayer().playMp3(keySound);
}

void TypingQuestion::judge()
{
    assign(m_showsKeyboard, false);
    // Besides counting, check colours each field, and count_if visits them all where a search
    // would stop at the first wrong one.
    const auto wrongFields = std::ranges::count_if(m_typeBtnArray, std::not_fn(&FillWordButton::check));
    // The verdict counts one wrong answer; a challenge counts one for every wrong field.
    for (int further = 1; engine().isBreakExam() && further < wrongFields; ++further)
        engine().countWrong();
    // With three wrong fields in a challenge, the loop has counted two and this verdict brings the
    // third.
    engine().showResultState({wrongFields == 0, item().right});
}

} // namespace exams
