#pragma once

#include "lessons/recorder/line_sound.h"
#include "lessons/recorder/own_voice.h"
#include "lessons/recorder/record_control_group.h"
#include "lessons/store/lesson.h"
#include "toolkit/panels/interfaces.h"

namespace lessons {

/// The shadowing recorder: plays a lesson's lines one by one for the learner to repeat and compare.
class RecordView : public toolkit::Panel, public toolkit::ICleanAll {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lesson screen")
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(QString lSub READ lSub NOTIFY changed)
    Q_PROPERTY(QString jSub READ jSub NOTIFY changed)
    Q_PROPERTY(lessons::RecordProgressGroup* progressGroup READ progressGroup CONSTANT)
    Q_PROPERTY(lessons::RecordControlGroup* controlGroup READ controlGroup CONSTANT)
    Q_PROPERTY(toolkit::Panel* playOverGroup READ playOverGroup CONSTANT)

public:
    explicit RecordView(QObject* host);

    /// Begins at the first line. Pages without lines are passed over.
    void start(const Slides& pictureArray, const QList<Lines>& mp3Array);
    void cleanAll() override;

    Q_INVOKABLE void toggleMessage() { m_playOverGroup.setVisible(!m_playOverGroup.isVisible()); }

    QString picture() const { return current().picture; }
    QString lSub() const { return current().line.lSub; }
    QString jSub() const { return current().line.jSub; }
    RecordProgressGroup* progressGroup() { return &m_progressGroup; }
    RecordControlGroup* controlGroup() { return &m_controlGroup; }
    /// Explains how to shadow.
    Panel* playOverGroup() { return &m_playOverGroup; }

private:
    /// A line, with its page and its place on that page.
    struct Step {
        int progressNum = 0;
        int playDialogueNum = 0;
        QString picture;
        records::LessonLine line;
    };

    Step current() const { return m_steps.value(m_step); }
    void showStep(int step);
    void recordControl(const QString& what);
    void recordPlayControl(const QString& what);
    void stopEverything();

    QList<Step> m_steps;
    int m_step = 0;
    bool m_hasStart = false;

    RecordProgressGroup m_progressGroup{this};
    RecordControlGroup m_controlGroup{this};
    Panel m_playOverGroup{this, Hidden};
    LineSound m_lineSound{this, m_progressGroup};
    OwnVoice m_ownVoice{this, m_progressGroup};
};

} // namespace lessons
