/*
 * Turns press, move and release into line pieces that are emitted and not stored, and reports when
 * a stroke ends.
 */
#include "exams/questions/writing/hand_write_ui.h"

#include "shell/config.h"

namespace exams {

HandWriteUi::HandWriteUi(QObject* host)
    : Panel(host)
    , pensize(0.02 * shell::Config::screenWidth())
{
}

void HandWriteUi::press(QPointF point)
{
    m_isdown = true;
    m_pen.reset();
    // With the pen just reset, this emits a piece of no length, so a mere tap leaves a dot.
    move(point, true);
}

void HandWriteUi::move(QPointF point, bool isOnPad)
{
    if (!m_isdown || !isOnPad) {
        // Without this reset, a finger coming back would draw a line across the gap.
        m_pen.reset();
        return;
    }
    emit inked({m_pen.value_or(point), point});
    m_pen = point;
}

void HandWriteUi::release()
{
    if (std::exchange(m_isdown, false))
        dispatchEvent(STROKE_END);
}

} // namespace exams
