#pragma once

#include "media/sound/sound_player.h"
#include "toolkit/panels/timer.h"
#include "toolkit/singleton.h"

// Each feature has a player of its own, so that its sounds cut off each other but no one else's.
namespace media {

template <class Player>
class SharedPlayer : public SoundPlayer, public toolkit::Singleton<Player> {
public:
    static Player& getStance() { return toolkit::Singleton<Player>::getInstance(); }
};

namespace kana {

/// The player of the kana chart and of kana study.
class CustomPlayMp3 : public SharedPlayer<CustomPlayMp3> {
public:
    /// While a sound plays, and at its end; `mp3ProgressRate()` says how far it is.
    static inline const QString MP3_PROGRESS = "mp3Progress";
    /// The player has let go of its sound, for good or for another.
    static inline const QString STOP_AUDIO = "stopAudio";

    explicit CustomPlayMp3(Token) {}

    using SoundPlayer::playMp3;
    void playMp3(const Samples& recording, ListenerSet listeners = {});
    void cleanMp3() override;

    /// The rate at which the recordings were taken.
    int samplingRate = 8000;

private:
    void soundStarted() override;
    void soundEnded() override;

    toolkit::Timer m_progressReports{this};
};

} // namespace kana

namespace exam {

/// The player of the exams. It keeps quiet while the learner records.
class CustomPlayMp3 : public SharedPlayer<CustomPlayMp3> {
public:
    explicit CustomPlayMp3(Token) {}

    void intoRecordState(bool isRecording);

private:
    bool mayPlay() const override { return !m_isInRecordState; }

    bool m_isInRecordState = false;
};

} // namespace exam

namespace exercise {

/// The player of the lessons' exercises.
class CustomPlayMp3 : public SharedPlayer<CustomPlayMp3> {
public:
    explicit CustomPlayMp3(Token) {}
};

} // namespace exercise

/// The player of the lessons, which also tells when a file cannot be loaded.
class GameCustomPlayMp3 : public SharedPlayer<GameCustomPlayMp3> {
public:
    static inline const QString MP3_ERRO = "mp3Erro";

    explicit GameCustomPlayMp3(Token) {}

private:
    void loadFailed() override { send(MP3_ERRO); }
};

/// The player of the background music, which repeats its file and reports no end.
class CustomPlayMp3Back : public SharedPlayer<CustomPlayMp3Back> {
public:
    explicit CustomPlayMp3Back(Token) {}

    /// From 0 to 1, for the music that is playing and all later music.
    void controlVolume(qreal level) { setVolume(level); }

private:
    static constexpr int repetitions = 100;

    platform::Sound arrange(platform::Sound sound) const override
    {
        return repeated(std::move(sound), repetitions);
    }
    void soundEnded() override {}
};

} // namespace media
