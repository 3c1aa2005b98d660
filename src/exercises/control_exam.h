#pragma once

#include "toolkit/singleton.h"

#include <QPointer>

namespace toolkit {
class ArrayButton;
class CopyArrayButton;
} // namespace toolkit

namespace exercises {

class ArrayExamGroup;
class ArrayExamView;

/// Serves the exercise that is presented: places its chips, judges the answer and keeps the counts.
class ControlExam : public toolkit::Singleton<ControlExam> {
public:
    explicit ControlExam(Token);
    ~ControlExam();

    /// The captions of the action button, in the current language.
    static QString checkCommand();
    static QString nextCommand();
    static QString restartCommand();

    void startExam(ArrayExamView& view);
    /// Makes `exercise` the presented one and plays its line.
    void getPresentExam(ArrayExamGroup& exercise);
    void upAnswer(toolkit::ArrayButton& chip);
    void resetArrayAnswer(toolkit::CopyArrayButton& chip);
    /// Runs the command that `caption` names, if any.
    void estimateExam(const QString& caption);
    void cleanAll();

private:
    void check();
    void setCounts(int right, int wrong);

    QPointer<ArrayExamView> m_examView;
    QPointer<ArrayExamGroup> m_arrayExam;
    int m_rightNum = 0;
    int m_wrongNum = 0;
};

} // namespace exercises
