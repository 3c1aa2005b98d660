/*
 * Draws what the record-and-compare controls have in common and carries their phase to listeners.
 * A subclass owns the phase, changes it, and then calls `redraw` and, where listeners should hear
 * of it, `report`; both must follow the change, since `report` reads the phase through `phase()`.
 */
#include "kana_study/compare/record_control.h"

#include "records/custom_event.h"
#include "toolkit/display/stage.h"

namespace kana_study {
namespace {

using records::CustomEvent;

constexpr qreal heightInDp = 124;
// Shares of the control's height.
constexpr std::array barBases{0.096, 0.144, 0.096, 0.144};
constexpr qreal greatestRise = 0.144;

QString picture(const QString& name)
{
    return "Asset/kana/ControlPhonetic/" + name;
}

} // namespace

RecordControl::RecordControl(QObject* host)
    : Panel(host)
    , m_bars(barBases.size())
{
    // `redraw` must not call `phase()` itself, which is still pure virtual while this constructor
    // runs.
    redraw();
}

qreal RecordControl::height()
{
    return heightInDp * toolkit::Stage::dp();
}

QString RecordControl::playBtn() const
{
    return picture(phase() == Phase::Playing ? "playing.jpg" : "play.jpg");
}

QString RecordControl::playRecordBtn() const
{
    if (phase() == Phase::PlayRecording)
        return picture("playRecording.jpg");
    return picture(offersRecording() ? "hasRecord.jpg" : "noRecord.jpg");
}

void RecordControl::updateBars(int bar, qreal level)
{
    if (bar < 0 || bar >= m_bars.size())
        return;
    // `level` is in the units of the height and is capped. At a height of 124, bar 1 rests at
    // 17.856 and reaches 35.712 at most.
    m_bars[bar] = barBases[bar] * height() + std::min(level, greatestRise * height());
    emit barsChanged();
}

void RecordControl::reportTo(QObject* owner, const std::function<void(Phase)>& listener)
{
    // The phase travels as text: `report` writes it with `nameOf` and this turns it back, so both
    // must use the names of the same enum.
    addEventListener<CustomEvent>(CustomEvent::CLICK_PHONETIC, owner, [listener](const CustomEvent& event) {
        listener(toolkit::enumNamed<Phase>(event.phoneticState).value());
    });
}

void RecordControl::redraw()
{
    // The qualified call skips any override of `updateBars` in a subclass.
    for (int bar = 0; bar < m_bars.size(); ++bar)
        RecordControl::updateBars(bar, 0);
    emit changed();
}

void RecordControl::report()
{
    CustomEvent event(CustomEvent::CLICK_PHONETIC);
    event.phoneticState = toolkit::nameOf(phase());
    dispatchEvent(event);
}

} // namespace kana_study
