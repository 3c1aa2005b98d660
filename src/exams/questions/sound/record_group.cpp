/*
 * Moves the record button between its states: holding it leads from Normal to Record and back, and
 * silent reading switches between Normal and NoRecord. The player is told when a take begins and
 * ends.
 */
#include "exams/questions/sound/record_group.h"

#include "exams/engine/exam_player.h"
#include "media/recording/recorders.h"

namespace exams {

using media::exam::RecordMic;

void RecordGroup::press()
{
    if (m_state != State::Normal)
        return;
    examPlayer().intoRecordState(true);
    // A new buffer for each take, so that an empty one on release means that nothing was recorded.
    m_buffer = toolkit::makeRef<QByteArray>();
    RecordMic::getInstance().startRecord(m_buffer);
    assign(m_state, State::Record);
}

void RecordGroup::release()
{
    if (m_state != State::Record)
        return;
    // Ends the take first, so that listeners to RECORDED find the button back in Normal.
    endTake();
    if (!m_buffer->isEmpty())
        dispatchEvent(RECORDED);
}

void RecordGroup::endTake()
{
    examPlayer().intoRecordState(false);
    RecordMic::getInstance().stopRecord();
    assign(m_state, State::Normal);
}

void RecordGroup::tap()
{
    if (m_state == State::NoRecord)
        dispatchEvent(NO_RECORD);
}

void RecordGroup::switchSilentReading()
{
    if (m_state == State::NoRecord) {
        RecordMic::getInstance().initRecord();
        assign(m_state, State::Normal);
    } else if (m_state == State::Normal) {
        RecordMic::getInstance().cleanAll(true);
        assign(m_state, State::NoRecord);
    }
}

void RecordGroup::cleanAll()
{
    // Leads to Normal from every state, silent reading included, and raises no RECORDED.
    endTake();
    RecordMic::getInstance().cleanAll();
}

} // namespace exams
