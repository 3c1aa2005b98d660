/*
 * Keeps the button's state and reports each action by name, with the state set before listeners
 * hear of it.
 */
#include "lessons/recorder/record_control_group.h"

#include "lessons/widgets/report.h"

namespace lessons {

void RecordControlGroup::setControlVisible(bool hasPrevious, bool hasNext)
{
    assign(m_hasPrevious, hasPrevious);
    assign(m_hasNext, hasNext);
}

void RecordControlGroup::recordUp()
{
    // Letting go after sliding off calls this twice; the second call finds RecordUp and sends
    // nothing.
    if (isRecording())
        send(State::RecordUp, "recordUp");
}

void RecordControlGroup::send(State state, const QString& recordControlWhat)
{
    assign(m_controlState, state);
    report(*this, CustomEvent::RECORD_CONTROL, &CustomEvent::recordControlWhat, recordControlWhat,
           toolkit::Event::Bubbles);
}

} // namespace lessons
