#pragma once

#include "media/sound/players.h"
#include "records/lesson_records.h"

namespace lessons {

/// Speaks one line at a time through the lessons' sound player, falling back from slow to normal speed.
class LineVoice : public QObject {
public:
    LineVoice(QObject* host, std::function<void()> lineEnded);

    bool isSlow() const { return m_isSlow; }
    void setSlow(bool isSlow) { m_isSlow = isSlow; }

    void play(records::LessonLine& line);
    /// No end follows a stopped line.
    void stop();
    void release();

private:
    void playFile(const QString& address);

    media::GameCustomPlayMp3& m_mp3Single = media::GameCustomPlayMp3::getStance();
    media::ListenerSet m_listeners;
    bool m_isSlow = false;
};

} // namespace lessons
