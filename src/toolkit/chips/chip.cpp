/*
 * Derives chip sizes from the stage, measures a chip's caption once at construction, and turns a
 * tap on an unselected pool chip into a bubbling event.
 */
#include "toolkit/chips/chip.h"

#include "toolkit/display/stage.h"

#include <cmath>

namespace toolkit {
namespace {

constexpr qreal captionShareOfHeight = 0.018;
constexpr qreal rowShareOfWidth = 0.9;
constexpr qreal heightInCaptions = 2.9;
constexpr qreal paddingInCaptions = 1.8;
constexpr qreal fingerWidth = 44;

} // namespace

int ChipMetrics::captionSize()
{
    return qRound(captionShareOfHeight * Stage::height());
}

// The finger's width shrinks with a dp below 1 but does not grow above it. Caption size 18 and dp
// 1 give the larger of 52.2 and 44, rounded up to 53.
qreal ChipMetrics::height()
{
    return std::ceil(std::max(heightInCaptions * captionSize(), fingerWidth * std::min(1.0, Stage::dp())));
}

qreal ChipMetrics::rowLimit()
{
    return rowShareOfWidth * Stage::width();
}

qreal ChipMetrics::widthFor(const QString& caption)
{
    const qreal wanted = Stage::textWidth(caption, "bold", captionSize()) + paddingInCaptions * captionSize();
    // The lower bound keeps a short caption's chip at least as wide as it is high. clamp needs
    // height() to be no more than rowLimit().
    return std::clamp(std::ceil(wanted), height(), rowLimit());
}

Chip::Chip(QObject* host, QString buttonText)
    : Panel(host)
    , m_buttonText(std::move(buttonText))
    , m_width(ChipMetrics::widthFor(m_buttonText))
{
}

ArrayButton::ArrayButton(QObject* host, QString buttonText, int index)
    : Chip(host, std::move(buttonText))
    , m_index(index)
{
}

void ArrayButton::tap()
{
    if (isSelected())
        return;
    // Selected before the event goes out, so handlers already see the chip as an empty slot.
    setSelected(true);
    dispatchEvent(PICK_CHIP, Event::Bubbles);
}

CopyArrayButton::CopyArrayButton(QObject* host, ArrayButton& parentButton)
    : Chip(host, parentButton.buttonText())
    , m_parentButton(parentButton)
{
}

} // namespace toolkit
