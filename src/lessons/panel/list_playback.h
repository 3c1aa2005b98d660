#pragma once

#include "lessons/widgets/row_list.h"
#include "media/sound/sound_player.h"

namespace lessons {

/// Plays the sounds of a list's rows, one or all in turn, and selects the row that it plays.
class ListPlayback : public QObject {
    Q_OBJECT

public:
    ListPlayback(QObject* host, RowList& list);

    /// One sound for each row of the list.
    void setSounds(QStringList sounds) { m_sounds = std::move(sounds); }
    const QStringList& sounds() const { return m_sounds; }

    bool isStop() const { return m_isStop; }
    void stop();
    /// Plays the row that was played last.
    void resume() { play(m_playNum); }
    void play(int row);

    void setAllLoop(bool isAllLoop);

signals:
    /// Sent before the first sound starts, and after the last has stopped.
    void isStopChanged();

private:
    void rowEnded();

    RowList& m_list;
    media::ListenerSet m_listeners;
    QStringList m_sounds;
    int m_playNum = 0;
    bool m_isStop = true;
    bool m_isAllLoop = false;
};

} // namespace lessons
