#include "exams/screen/exam_group.h"
#include "support/examinee.h"
#include "support/real_kana.h"
#include "tour/tour.h"

namespace tour {

using exams::ExamGroup;
using exams::ExamType;
using support::realKana;

TEST_P(Tour, KanaExams)
{
    if (!hasLessons())
        return;
    begin();
    support::Examinee examinee(learner);

    auto& test = show<ExamGroup>();
    test.initExam({ExamType::KanaExam}, realKana(3, 5));
    examinee.pickOption(true);
    shoot("exam-choice");
    examinee.carryOn();
    shoot("exam-right");
    examinee.carryOn();
    examinee.answerWrongly();
    shoot("exam-wrong");
    examinee.carryOn();
    examinee.answerRightly();
    examinee.carryOn();
    examinee.tapPair();
    learner.settle();
    examinee.tapPair(false);
    shoot("exam-board");
    learner.open("examGroup/close");
    shoot("exam-leave");
    learner.open("leaveGroup/goOn");
    examinee.carryOn();
    examinee.finish();
    shoot("exam-failed");
    test.remove();

    auto& challenge = show<ExamGroup>();
    challenge.addBreakThroughGroup();
    challenge.initExam({ExamType::BreakKana}, realKana(3, 71));
    shoot("exam-intro");
    learner.open("breakTip/goOn");
    shoot("exam-challenge");
    examinee.finish();
    shoot("exam-passed");
    challenge.remove();

    auto& writing = show<ExamGroup>();
    writing.initExam({ExamType::WriteKana}, realKana(1) + realKana(1, 71));
    shoot("exam-writing");
    learner.drag("handWriteArea", {-90, -30});
    learner.press("hintBtn");
    learner.settle();
    shoot("exam-writing-hint");
    learner.release();
    examinee.carryOn();
    examinee.carryOn();
    examinee.answerRightly();
    shoot("exam-writing-confirmed");
    examinee.carryOn();
    shoot("exam-practised");
    writing.remove();

    show<ExamGroup>().initExam({ExamType::Kana}, records::KanaList());
    shoot("exam-empty");
}

} // namespace tour
