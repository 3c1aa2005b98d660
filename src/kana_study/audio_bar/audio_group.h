#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"

#include <QSizeF>

namespace kana_study {

/// The learner has asked to start or to stop; the play button's state says which.
inline const QString CONTROL_AUDIO = "controlAudio";

/// The button of the audio bar: stopped, playing, or waiting for the sound.
class PlayButton : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the audio bar")
    Q_PROPERTY(kana_study::PlayButton::State state READ state NOTIFY changed)
public:
    static inline const QString HAND_CONTROL_AUDIO = "handControlAudio";

    enum class State { Stop, Play, Busy };
    Q_ENUM(State)

    using Panel::Panel;

    /// The sound has been heard to play, so a tap need not wait for it.
    bool isCanPlay = false;

    State state() const { return m_state; }
    void setState(State state) { assign(m_state, state); }
    /// Sets the state and tells the bar, for a sound that has stopped by itself.
    void changeCurrentState(State state);

    Q_INVOKABLE void tap();

private:
    State m_state = State::Stop;
};

/// A play button and a track with a knob. It owns no sound: its host hears CONTROL_AUDIO and reports
/// progress.
class AudioGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")
    Q_PROPERTY(kana_study::PlayButton* btn READ btn CONSTANT)
    Q_PROPERTY(QSizeF size MEMBER m_size CONSTANT)
    Q_PROPERTY(qreal rectProgress READ rectProgress CONSTANT)
    Q_PROPERTY(qreal tipCirl READ tipCirl WRITE setTipCirl NOTIFY knobMoved)
    Q_PROPERTY(qreal progressRect READ progressRect NOTIFY knobMoved)
public:
    explicit AudioGroup(QObject* host, QSizeF size = acrossTheScreen());

    PlayButton* btn() { return &m_btn; }
    /// The length of the track, the knob's place on it and the length of the fill.
    qreal rectProgress() const;
    qreal tipCirl() const { return m_tipCirl; }
    void setTipCirl(qreal x) { assign(m_tipCirl, x, &AudioGroup::knobMoved); }
    qreal progressRect() const { return m_playMove.isPlaying() ? m_prePosition : m_tipCirl; }

    /// `rate` is the share that has been played; exactly 1 ends the play.
    void setProgress(qreal rate);

signals:
    void knobMoved();

private:
    static QSizeF acrossTheScreen();

    void followTap();
    void bringKnobHome();

    QSizeF m_size;
    qreal m_tipCirl = 0;
    /// Where the knob was when the sound was stopped.
    qreal m_prePosition = 0;
    PlayButton m_btn{this};
    toolkit::Effect m_stopMove;
    toolkit::Effect m_playMove;
};

} // namespace kana_study
