#pragma once

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/microphone.h"
#include "platform/speaker.h"
#include "platform/video.h"

#include <future>

namespace platform {

/// The speaker, microphone and video on Qt Multimedia, as the multimedia module makes them.
class Multimedia {
public:
    virtual ~Multimedia() = default;

    virtual Speaker& speaker() = 0;
    virtual Microphone& microphone() = 0;
    virtual Video& video() = 0;
};

/// What the module exports as "makeMultimedia".
using MakeMultimedia = Multimedia* (*)(Clock& clock, Http& http);

/// Qt Multimedia, with the sound server's libraries that it brings, lies in a module of its own: linked into
/// the program, it took about two milliseconds to load before the start picture. The module is loaded on a
/// thread when asked, or at its first use before then. Its speaker, microphone and video are reached through
/// these, which stand in for them from the start.
class MultimediaModule {
public:
    /// Throws SetupError when the module is missing.
    MultimediaModule(Clock& clock, Http& http);
    ~MultimediaModule();
    Q_DISABLE_COPY_MOVE(MultimediaModule)

    Speaker& speaker() { return m_speaker; }
    Microphone& microphone() { return m_microphone; }
    Video& video() { return m_video; }

    /// Starts loading it on a thread, unless that has begun. It then makes its adapters on this thread.
    void loadAside();
    /// Whether it has been loaded and has made its adapters.
    bool isLoaded() const { return m_multimedia != nullptr; }
    /// Beside the program.
    static QString path();

private:
    class LateSpeaker : public Speaker {
    public:
        explicit LateSpeaker(MultimediaModule& module)
            : m_module(module)
        {
        }
        std::unique_ptr<Channel> play(Sound sound, qreal volume, std::function<void()> ended) override
        {
            return m_module.loaded().speaker().play(std::move(sound), volume, std::move(ended));
        }

    private:
        MultimediaModule& m_module;
    };

    class LateMicrophone : public Microphone {
    public:
        explicit LateMicrophone(MultimediaModule& module)
            : m_module(module)
        {
        }
        bool isPermitted() const override { return m_module.loaded().microphone().isPermitted(); }
        Pending askPermission(std::function<void()> granted) override
        {
            return m_module.loaded().microphone().askPermission(std::move(granted));
        }
        Pending capture(CaptureSettings settings, std::function<void(Block)> deliver) override
        {
            return m_module.loaded().microphone().capture(settings, std::move(deliver));
        }

    private:
        MultimediaModule& m_module;
    };

    class LateVideo : public Video {
    public:
        explicit LateVideo(MultimediaModule& module)
            : m_module(module)
        {
        }
        std::unique_ptr<VideoStream> open(const QUrl& address) override
        {
            return m_module.loaded().video().open(address);
        }

    private:
        MultimediaModule& m_module;
    };

    Multimedia& loaded();

    Clock& m_clock;
    Http& m_http;
    LateSpeaker m_speaker{*this};
    LateMicrophone m_microphone{*this};
    LateVideo m_video{*this};
    /// Receives the report that the thread has loaded the module.
    QObject m_reports;
    /// Waited for by its end, so that the thread reports to a live receiver.
    std::future<MakeMultimedia> m_loading;
    std::unique_ptr<Multimedia> m_multimedia;
};

} // namespace platform
