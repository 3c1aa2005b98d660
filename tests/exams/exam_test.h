#pragma once

#include "exams/screen/exam_group.h"
#include "support/app_test.h"
#include "support/examinee.h"
#include "support/real_kana.h"

namespace exams {

using namespace std::chrono_literals;
using support::realKana;

/// A test of one exam on the whole screen, with an opener that takes it away when it asks.
class ExamTest : public support::AppTest {
protected:
    void SetUp() override { startIn("en"); }

    ExamGroup& open(const ExamParent& parent, const ExamInput& input, bool hasIntro = false)
    {
        auto& screen = show<ExamGroup>();
        isClosed = false;
        screen.addEventListener(ExamGroup::CLOSE_EVENT, &screen, [this, &screen] {
            isClosed = true;
            screen.backClean();
            screen.remove();
        });
        if (hasIntro)
            screen.addBreakThroughGroup();
        screen.initExam(parent, input);
        learner.settle();
        return screen;
    }

    /// Reviews a book that holds just these questions.
    void review(const Questions& book)
    {
        end();
        keep("wrongArray", book);
        start();
        open({ExamType::WrongTest}, {});
    }

    static ExamAs& engine() { return ExamAs::getInstance(); }
    static const ExamItem& question() { return engine().examAc(); }
    static QString text(const QString& key) { return shell::Config::text(key); }

    QString action() { return learner.textOf("resultGroup/sureBtn"); }
    bool canAct() { return learner.find("resultGroup/sureBtn").property("enabled").toBool(); }
    /// The counters, as in "2:1".
    QString score() { return learner.textOf("rightLabel") + ':' + learner.textOf("wrongLabel"); }
    QString pictureOf(const QString& control) { return learner.find(control).property("path").toString(); }

    /// What is to be heard now.
    QString sound()
    {
        learner.wait(50ms);
        return device.speaker.playing().join(' ');
    }

    /// Answers rightly until a question of this kind is on the screen.
    void goOnTo(QuestionKind kind)
    {
        while (question().type != kind) {
            examinee.answerRightly();
            examinee.carryOn();
        }
    }

    support::Examinee examinee{learner};
    bool isClosed = false;
};

} // namespace exams
