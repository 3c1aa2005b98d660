#pragma once

#include "exams/engine/exam_item.h"
#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

namespace exams {

/// One bubble of a dialogue: a model line on the left, or the learner's answer to it on the right.
class RecordDialogue : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dialogue question")
    Q_PROPERTY(QString eSub READ eSub CONSTANT)
    Q_PROPERTY(QString cSub READ cSub CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(bool isAnswer READ isAnswer CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY changed)
public:
    enum class State { LeftSound, LabelShow, RightSound, NoRecord };
    Q_ENUM(State)

    /// The learner's recording has been played back after the slide-in.
    static inline const QString PLAY_RECORD_OVER = "playRecordOver";

    struct Content {
        State state;
        TermRef acData;
        /// Stands above the first line of a new way of practising.
        QString heading = {};
        QByteArray recordBtype = {};
    };

    RecordDialogue(QObject* host, Content content);

    QString eSub() const { return m_content.acData->eSub; }
    QString cSub() const { return m_content.acData->cSub; }
    QString heading() const { return m_content.heading; }
    State state() const { return m_content.state; }
    void setState(State state) { assign(m_content.state, state); }
    bool isAnswer() const { return state() == State::RightSound || state() == State::NoRecord; }

    /// Slides in from its own side, `x` being a share of the screen's width, and then speaks.
    void movePlay();
    Q_INVOKABLE void play() const;

private:
    void arrive();

    Content m_content;
    toolkit::Effect m_slideIn;
};

} // namespace exams
