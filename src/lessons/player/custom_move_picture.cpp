/*
 * Slides through pictures with two image slots, one in the centre and one waiting at a side. A
 * slide loads the new picture into the waiting slot and moves it in; at its end the slots swap
 * roles, the old one is cleared and MOVE_END reports the page.
 */
#include "lessons/player/custom_move_picture.h"

#include "shell/custom_event.h"

namespace lessons {
namespace {
using namespace std::chrono_literals;
constexpr auto slideTime = 400ms;
} // namespace

customMovePicture::customMovePicture(QObject* host)
    : Panel(host)
    , m_controlMove(this, "shift", slideTime, QEasingCurve::InOutCubic)
{
}

void customMovePicture::setImageAc(const QStringList& pictures)
{
    m_controlMove.stop();
    m_imageAc = pictures;
    m_centerNum = 0;
    m_centerSlot = 0;
    m_images[m_centerSlot] = pictures.value(0);
    rest();
}

void customMovePicture::goToX(Direction direction)
{
    const int step = direction == Direction::Next ? 1 : -1;
    const int page = m_centerNum + step;
    // A request during a slide or past either end is dropped.
    if (!isMoving() && page >= 0 && page < m_imageAc.size())
        slideTo(page, step);
}

void customMovePicture::reStart()
{
    slideTo(0, 1);
}

void customMovePicture::cleanAll()
{
    setImageAc({});
}

void customMovePicture::slideTo(int page, int fromSide)
{
    m_centerNum = page;
    m_waitingSide = fromSide;
    m_images[1 - m_centerSlot] = m_imageAc.value(page);
    emit changed();
    emit slid();
    // The new picture waits at fromSide, so a shift of -fromSide brings it to the centre.
    m_controlMove.play(0, -fromSide, [this] { endSlide(); });
}

void customMovePicture::endSlide()
{
    // The swap must precede rest(), which clears the slot that is not in the centre.
    m_centerSlot = 1 - m_centerSlot;
    rest();

    shell::CustomEvent event(shell::CustomEvent::MOVE_END);
    event.localPlayNum = m_centerNum;
    // The first of four pages gives 0.25 and the last gives 1.
    event.localPlayRate = (m_centerNum + 1.0) / double(m_imageAc.size());
    dispatchEvent(event);
}

void customMovePicture::rest()
{
    m_images[1 - m_centerSlot].clear();
    m_shift = 0;
    m_waitingSide = 1;
    emit changed();
    emit slid();
}

} // namespace lessons
