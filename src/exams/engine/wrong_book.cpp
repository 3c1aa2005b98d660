/*
 * Reads the missed questions from the store once, on construction, and writes the whole list back
 * after each change, so the list in memory and the stored one stay in step.
 */
#include "exams/engine/wrong_book.h"

#include "shell/config.h"

namespace exams {

using shell::Config;

WrongBook::WrongBook()
{
    if (const auto stored = Config::per().read<Questions>(key))
        m_questions = *stored;
    else
        save();
}

void WrongBook::add(const ExamItem& missed)
{
    m_questions.prepend(missed);
    save();
}

void WrongBook::keepUncorrected(const QList<toolkit::Ref<ExamItem>>& reviewed)
{
    // The reviewed questions are held apart from m_questions, so the list can be emptied before it
    // is refilled from them.
    m_questions.clear();
    for (const auto& question : reviewed) {
        if (question->isWrong)
            m_questions.append(*question);
    }
    save();
}

void WrongBook::save() const
{
    Config::per().set(key, m_questions);
    Config::per().save();
}

} // namespace exams
