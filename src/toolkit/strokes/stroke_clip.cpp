/*
 * Plays a loaded clip as a chain of callbacks: startRound() clears the writing, then write()
 * waits, animates one stroke and calls itself for the next. After the last stroke it waits and
 * starts another round, or simply returns and leaves the whole kana written.
 */
#include "toolkit/strokes/stroke_clip.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;

constexpr int rounds = 3;
constexpr auto pauseBeforeStroke = 160ms;
constexpr auto pauseAfterKana = 1200ms;
constexpr auto shortestStroke = 200ms;
constexpr auto timePerSideLength = 550ms;

} // namespace

StrokeClip::StrokeClip(QObject* host, Visibility visibility)
    : Panel(host, visibility)
    , m_pen(this, "written", shortestStroke, QEasingCurve::InOutSine)
{
}

void StrokeClip::load(const QString& clip)
{
    unload();
    m_source = clip;
    m_loading = XmlDocument::load(clip + ".svg", [this](const std::optional<XmlDocument>& svg) {
        m_strokes = svg ? strokesOf(svg->root()) : Strokes();
        emit pictureChanged();
        m_roundsLeft = rounds;
        if (!m_strokes.isEmpty())
            startRound();
    });
}

void StrokeClip::unload()
{
    m_loading = {};
    m_pause.stop();
    // A stopped play reports nothing, so no further stroke follows.
    m_pen.stop();
    m_source.clear();
    m_strokes.clear();
    m_written = 0;
    emit pictureChanged();
}

void StrokeClip::startRound()
{
    --m_roundsLeft;
    setWritten(0);
    write(0);
}

void StrokeClip::write(int stroke)
{
    if (stroke == m_strokes.size()) {
        if (m_roundsLeft > 0)
            m_pause.start(pauseAfterKana, [this] { startRound(); });
        return;
    }
    m_pause.start(pauseBeforeStroke, [this, stroke] {
        // A stroke half the side long takes 200 + 0.5 * 550 = 475 ms.
        m_pen.setDuration(int((shortestStroke + m_strokes[stroke].length() * timePerSideLength).count()));
        m_pen.play(stroke, stroke + 1, [this, stroke] { write(stroke + 1); });
    });
}

} // namespace toolkit
