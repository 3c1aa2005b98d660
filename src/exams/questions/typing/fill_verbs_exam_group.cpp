/*
 * Lays out one field for each form of the verb and moves the selection among them, by tap or in a
 * circle.
 */
#include "exams/questions/typing/fill_verbs_exam_group.h"

#include "exams/questions/verb_heading.h"
#include "shell/config.h"

namespace exams {

FillVerbsExamGroup::FillVerbsExamGroup(ExamGroup* screen)
    : TypingQuestion(screen)
{
    addEventListener(FillVerbsButton::TAP_FIELD, this, [this](const toolkit::Event& tap) {
        // FillVerbsButton dispatches this event itself, so the target has the type of the cast.
        setTypebtn(*static_cast<FillVerbsButton*>(tap.target));
    });
}

void FillVerbsExamGroup::initMatchExam(const ExamItemRef& item)
{
    ask(item, verbHeading(shell::Config::text("exam.kk"), *item, "的"));
    // Pronoun and form are paired by index, so leftArray must be at least as long as rightArray.
    for (qsizetype person = 0; person < item->rightArray.size(); ++person)
        fields()->add<FillVerbsButton>(item->leftArray.at(person).text, item->rightArray.at(person));
}

void FillVerbsExamGroup::showTypeTips(bool show)
{
    static_cast<FillVerbsButton&>(selectedField()).controlTips(show);
}

void FillVerbsExamGroup::nextSelectTypeBtn()
{
    const QList<FillWordButton*>& all = fields()->items();
    // With three fields, the last gives (2 + 1) % 3 = 0, the first.
    setTypebtn(*all.at((all.indexOf(&selectedField()) + 1) % all.size()));
}

} // namespace exams
