/*
 * Moves the fill and the thumb by reported progress or by a drag, and lets the drag win while it
 * lasts.
 */
#include "media/video/progress_group.h"

namespace media {

ProgressGroup::ProgressGroup(QObject* host, Thumb thumb)
    : Panel(host)
    , m_isShowTrack(thumb == WithThumb)
{
}

void ProgressGroup::setProgress(qreal rate)
{
    if (m_grabOffset)
        return;
    assign(m_progressRect, std::min(rate, 1.0));
    if (rate < 1)
        assign(m_track, rate);
    else if (m_isShowTrack)
        dispatchEvent(VIDEO_END_EVENT);
}

void ProgressGroup::drag(qreal pointer)
{
    if (!m_grabOffset)
        return;
    // The offset stops the thumb from jumping to the pointer: grabbed at 0.5 with the thumb at
    // 0.4, a pointer at 0.7 puts it at 0.6.
    assign(m_track, std::clamp(pointer - *m_grabOffset, 0.0, 1.0));
    assign(m_progressRect, m_track);
}

void ProgressGroup::release()
{
    // The offset is cleared before the event goes out, so a listener can already set progress
    // again.
    if (!std::exchange(m_grabOffset, std::nullopt))
        return;
    m_value = m_track;
    dispatchEvent(SLIDE_CHANGE);
}

} // namespace media
