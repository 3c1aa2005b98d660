#pragma once

#include "exercises/array_exam_group.h"
#include "shell/answers/answer_progress.h"
#include "toolkit/panels/effect.h"

namespace exercises {

using ProgressGroup = shell::AnswerProgress;

/// The exercise tab of the lesson screen: a run of ordering exercises, one sliding in after the other.
class ArrayExamView : public toolkit::Panel, public toolkit::IClean {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lesson screen")
    Q_PROPERTY(toolkit::ListModel* groups READ groups CONSTANT)
    Q_PROPERTY(toolkit::Panel* progress READ progress CONSTANT)
    Q_PROPERTY(qreal slid MEMBER m_slid NOTIFY slidChanged)
    Q_PROPERTY(qreal topY READ getTopY CONSTANT)
    Q_PROPERTY(qreal examY READ getExamY CONSTANT)
public:
    explicit ArrayExamView(QObject* host, Visibility visibility = Shown);

    /// Builds the run from the lesson's lines or, if there is one, presents its current exercise again.
    void start(const QList<records::LessonLine>& lines);
    void gotoNextExam();
    void reCreatExam();
    /// The tab is left: the sound stops and a running slide is finished.
    void backEvent();
    /// Drops the run, for another lesson.
    void cleanAll() override;

    /// The exercise in view and, behind it, the one that waits at the side.
    toolkit::PanelList<ArrayExamGroup>* groups() { return &m_groups; }
    ProgressGroup* progress() { return &m_progress; }
    /// Where the band of the progress bar begins and ends, from the top of the screen.
    qreal getTopY() const;
    qreal getExamY() const;

signals:
    void slidChanged();

private:
    void creatExam();
    void resetExam();
    void endSlide();
    void emptySlots();

    std::optional<QList<Exercise>> m_ac;
    /// How many exercises of the run have been built.
    int m_acNum = 0;
    toolkit::PanelList<ArrayExamGroup> m_groups{this};
    ProgressGroup m_progress{this, Hidden};
    /// How far the two exercises have moved, as a share of the screen's width.
    qreal m_slid = 0;
    toolkit::Effect m_controlMove;
};

} // namespace exercises
