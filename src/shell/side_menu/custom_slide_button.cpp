/*
 * Moves the knob of a switch by tap or drag and settles it at one end. A gesture runs through
 * press, move and release; release decides the new state, and setState animates the knob and sends
 * the event.
 */
#include "shell/side_menu/custom_slide_button.h"

#include "toolkit/display/stage.h"

namespace shell {
namespace {

constexpr QRgb offColor = 0xFFFFFF;
constexpr QRgb onColor = 0x4DD963;
constexpr qreal slotWidthDp = 52;
constexpr qreal slideWidthDp = 30;
/// No finger is perfectly still during a tap.
constexpr qreal trembleDp = 2;

} // namespace

CustomSlideButton::CustomSlideButton(QObject* host, bool isOn)
    : Panel(host)
    , m_state(isOn ? State::On : State::Off)
{
    setX(restingX());
}

void CustomSlideButton::setState(State state)
{
    // An unchanged state sends no event.
    if (!assign(m_state, state))
        return;
    m_moveEffect.playTo(restingX());
    dispatchEvent(isOn() ? STS_ON : STS_OFF);
}

QColor CustomSlideButton::slotColor() const
{
    return isOn() ? onColor : offColor;
}

qreal CustomSlideButton::slotWidth() const
{
    return slotWidthDp * toolkit::Stage::dp();
}

qreal CustomSlideButton::slideWidth() const
{
    return slideWidthDp * toolkit::Stage::dp();
}

void CustomSlideButton::press(qreal pointerX)
{
    m_moveEffect.end();
    // Keeping the offset stops the knob from jumping to the finger: pressed at 40 with x at 22,
    // the offset is 18, and a move to 30 puts x at 12.
    m_press = Press{.startX = pointerX, .grabOffset = pointerX - x()};
}

void CustomSlideButton::move(qreal pointerX)
{
    if (!m_press ||
        (m_press->isTap && std::abs(pointerX - m_press->startX) <= trembleDp * toolkit::Stage::dp()))
        return;
    // Once a drag, a press stays one, even if the finger returns to its start.
    m_press->isTap = false;
    setX(std::clamp(pointerX - m_press->grabOffset, 0.0, rightEnd()));
}

void CustomSlideButton::release()
{
    if (!m_press)
        return;
    // Decided before cleanEvent drops the press. A drag goes by the knob's centre: at 1 pixel per
    // dp, x + 15 >= 26, so from x = 11 it turns on.
    const bool turnsOn = m_press->isTap ? !isOn() : x() + slideWidth() / 2 >= slotWidth() / 2;
    cleanEvent();
    setState(turnsOn ? State::On : State::Off);
}

void CustomSlideButton::cleanEvent()
{
    // Sends the knob back to its old end, which is all that happens if release leaves the state as
    // it was.
    if (std::exchange(m_press, std::nullopt))
        m_moveEffect.playTo(restingX());
}

} // namespace shell
