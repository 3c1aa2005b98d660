/*
 * Keeps the caption and look of one card. A tap only raises an event for the board, which answers
 * by setting a look or showing a result; a card that is matched or spent raises none.
 */
#include "exams/questions/pairing/match_button.h"

namespace exams {
namespace {

using namespace std::chrono_literals;

constexpr auto fadeTime = 700ms;

} // namespace

MatchButton::MatchButton(QObject* host, Card card, Side side)
    : Panel(host)
    , m_card(std::move(card))
    , m_side(side)
    , m_fadeEffect(this, "fade", fadeTime, QEasingCurve::InCubic)
{
}

QString MatchButton::buttonLabel() const
{
    if (m_isSound)
        return {};
    const QString& reading = m_card.data->cSub;
    // A spent card also shows its reading: text "A" with reading "B" becomes "A(B)".
    return m_look == Look::Disable && !reading.isEmpty() ? m_card.text + '(' + reading + ')' : m_card.text;
}

void MatchButton::setLook(Look look)
{
    // A card that is picked again while it fades must stay picked.
    m_fadeEffect.stop();
    // A spent card leaves sound mode, so that its caption can be read at last.
    if (look == Look::Disable)
        m_isSound = false;
    assign(m_look, look);
}

void MatchButton::showEffect(Look result)
{
    // Has to come before play(), since setLook() stops the effect.
    setLook(result);
    m_fadeEffect.play(
        1, 0, [this, result] { setLook(result == Look::RightSelect ? Look::Disable : Look::Normal); });
}

void MatchButton::tap()
{
    if (m_look != Look::RightSelect && m_look != Look::Disable)
        dispatchEvent(TAP_CARD, toolkit::Event::Bubbles);
}

} // namespace exams
