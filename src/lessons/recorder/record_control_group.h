#pragma once

#include "toolkit/panels/panel.h"

namespace lessons {

/// The button that records while it is held, between those for the previous and the next line.
class RecordControlGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recorder")
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    Q_PROPERTY(bool hasRecorded READ hasRecorded NOTIFY changed)
    Q_PROPERTY(bool hasPrevious MEMBER m_hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext MEMBER m_hasNext NOTIFY changed)

public:
    using Panel::Panel;

    bool isRecording() const { return m_controlState == State::RecordDown; }
    bool hasRecorded() const { return m_controlState == State::RecordUp; }
    void clean() { assign(m_controlState, State::Ready); }
    void setControlVisible(bool hasPrevious, bool hasNext);

    Q_INVOKABLE void recordDown() { send(State::RecordDown, "recordDown"); }
    /// The finger has let go of the button, or slid off it.
    Q_INVOKABLE void recordUp();
    Q_INVOKABLE void preRecord() { send(State::Ready, "preRecord"); }
    Q_INVOKABLE void nextRecord() { send(State::Ready, "nextRecord"); }

private:
    enum class State { Ready, RecordDown, RecordUp };

    void send(State state, const QString& recordControlWhat);

    State m_controlState = State::Ready;
    bool m_hasPrevious = false;
    bool m_hasNext = true;
};

} // namespace lessons
