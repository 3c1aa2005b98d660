/*
 * Resets the bars for a new line and turns a tap on a toggle into a play or stop command.
 */
#include "lessons/recorder/record_progress_group.h"

#include "lessons/widgets/report.h"

namespace lessons {

void RecordProgressGroup::cleanAll()
{
    setRecordVisiable(false);
    changeBtnState(Playing::Music);
    setPlayNum(0);
    setRecordNum(0);
}

void RecordProgressGroup::toggle(Playing which, const QString& playCommand, const QString& stopCommand)
{
    // Tapping Music while Record plays switches to Music; tapping it again gives Neither.
    const bool plays = m_playing != which;
    changeBtnState(plays ? which : Playing::Neither);
    report(*this, CustomEvent::RECORD_PLAY_CONTROL, &CustomEvent::recordPlayControl,
           plays ? playCommand : stopCommand);
}

} // namespace lessons
