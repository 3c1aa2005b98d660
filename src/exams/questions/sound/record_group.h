#pragma once

#include "toolkit/data/record.h"
#include "toolkit/panels/panel.h"

namespace exams {

/// The button that records while it is held. In silent reading a tap on it stands in for a recording.
class RecordGroup : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dialogue question")
    Q_PROPERTY(State state READ state NOTIFY changed)
public:
    enum class State { Normal, Record, NoRecord };
    Q_ENUM(State)

    /// A take has ended with something in `recording()`.
    static inline const QString RECORDED = "recorded";
    static inline const QString NO_RECORD = "noRecord";

    using Panel::Panel;

    State state() const { return m_state; }
    const QByteArray& recording() const { return *m_buffer; }

    Q_INVOKABLE void press();
    /// Wherever the finger is.
    Q_INVOKABLE void release();
    Q_INVOKABLE void tap();
    /// Does nothing during a take.
    Q_INVOKABLE void switchSilentReading();

    /// Drops a running take and lets go of the microphone.
    void cleanAll();

private:
    void endTake();

    State m_state = State::Normal;
    toolkit::Ref<QByteArray> m_buffer = toolkit::makeRef<QByteArray>();
};

} // namespace exams
