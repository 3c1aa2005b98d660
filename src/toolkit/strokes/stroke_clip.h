#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/panel.h"
#include "toolkit/panels/timer.h"
#include "toolkit/strokes/strokes.h"

namespace toolkit {

/// Plays a stroke-order clip: writes a kana stroke by stroke, a few times over, and then rests on the whole.
class StrokeClip : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its host")
    Q_PROPERTY(qreal written READ written WRITE setWritten NOTIFY pictureChanged)
public:
    explicit StrokeClip(QObject* host, Visibility visibility = Shown);

    /// Plays a packaged clip, named without its extension. One that cannot be read shows nothing.
    void load(const QString& clip);
    void unload();

    /// The clip last asked for; empty after `unload`.
    const QString& source() const { return m_source; }
    const Strokes& strokes() const { return m_strokes; }
    /// How much is written: 1.5 is the first stroke and half of the second.
    qreal written() const { return m_written; }
    void setWritten(qreal written) { assign(m_written, written, &StrokeClip::pictureChanged); }

signals:
    void pictureChanged();

private:
    void startRound();
    void write(int stroke);

    QString m_source;
    Strokes m_strokes;
    qreal m_written = 0;
    int m_roundsLeft = 0;
    Effect m_pen;
    Timer m_pause{this};
    platform::Pending m_loading;
};

} // namespace toolkit
