/*
 * Picks the panel's text and picture from the engine's rating or, in an unrated exam, from the
 * kind of the last question as well.
 */
#include "exams/screen/celebrate_group.h"

#include "exams/engine/exam_as.h"
#include "shell/config.h"

namespace exams {
namespace {

using shell::Config;

const QString failPicture = "Asset/ExamState/fail.png";
const QString finishPicture = "Asset/ExamState/testFinish.jpg";

} // namespace

void CelebrateGroup::setExamLast()
{
    assign(m_isRated, true);
    const ExamAs& exam = ExamAs::getInstance();
    // A failed challenge takes rating 0, whatever its answers earned.
    const unsigned rating = exam.isBreakFail() ? 0 : exam.getExamRate();
    const QStringList texts = {Config::text("exam.z"), Config::text("exam.aa"), Config::text("exam.bb"),
                               Config::text("exam.cc")};
    // The rating is an index into the four texts, so it must lie within 0 to 3. A rating of 2
    // shows the text exam.bb with exam2.png.
    show(texts.at(rating), rating == 0 ? failPicture : QString("Asset/ExamState/exam%1.png").arg(rating));
}

void CelebrateGroup::setTestLast(QuestionKind kind)
{
    const ExamAs& exam = ExamAs::getInstance();
    // Dialogue lines come first because they finish well whatever the rating is.
    if (isDialogueLine(kind))
        show(Config::text("exam.w"), finishPicture);
    else if (exam.getExamRate() == 0 && exam.startExamType() != ExamType::KanaWriteExam)
        show(Config::text("exam.x"), failPicture);
    else
        show(Config::text("exam.y"), finishPicture);
}

void CelebrateGroup::show(const QString& text, const QString& picture)
{
    assign(m_showStr, text);
    assign(m_img, picture);
}

} // namespace exams
