#pragma once

#include "exams/engine/exam_as.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel.h"

namespace exams {

using ExamItemRef = toolkit::Ref<ExamItem>;

/// The view of one question. Each kind takes its own answers, judges them and tells the engine.
class Question : public toolkit::Panel, public toolkit::IBackClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the exam screen")
    Q_PROPERTY(QString examType READ examType CONSTANT)
public:
    explicit Question(ExamGroup* screen);

    const ExamItemRef& examAc() const { return m_examAc; }
    /// The heading, which says what to do.
    const QString& examType() const { return m_examType; }

    /// It has arrived in the centre of the screen.
    virtual void becomeCurrent() {}
    /// The learner has confirmed the answer.
    virtual void judge() {}
    /// The learner continues after a verdict. Unless the question has more to ask, the next one slides in.
    virtual void carryOn();

    void backClean() override { engine().cleanAll(*this); }

protected:
    static ExamAs& engine() { return ExamAs::getInstance(); }
    /// The room between the parts of a question, in pixels.
    static qreal getListGap();

    ExamGroup& screen() const { return *m_screen; }
    const ExamItem& item() const { return *m_examAc; }
    void ask(const ExamItemRef& item, const QString& heading);

private:
    ExamGroup* m_screen;
    ExamItemRef m_examAc;
    QString m_examType;
};

/// A new view of the item's kind, which belongs to `screen`.
Question* makeQuestion(ExamGroup& screen, const ExamItemRef& item);

} // namespace exams
