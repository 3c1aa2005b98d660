/*
 * Builds the Qt speaker, microphone and video as one object and hands it out through an exported
 * function.
 */
#include "platform/qt/multimedia/qt_microphone.h"
#include "platform/qt/multimedia/qt_speaker.h"
#include "platform/qt/multimedia/qt_video.h"
#include "platform/qt/multimedia_module.h"

namespace platform {
namespace {

class QtMultimedia : public Multimedia {
public:
    QtMultimedia(Clock& clock, Http& http)
        : m_microphone(clock)
        , m_video(http)
    {
    }

    Speaker& speaker() override { return m_speaker; }
    Microphone& microphone() override { return m_microphone; }
    Video& video() override { return m_video; }

private:
    QtSpeaker m_speaker;
    QtMicrophone m_microphone;
    QtVideo m_video;
};

} // namespace
} // namespace platform

// C linkage keeps the name unmangled, so it can be looked up in a library loaded at run time. The
// caller owns the result.
extern "C" Q_DECL_EXPORT platform::Multimedia* makeMultimedia(platform::Clock& clock, platform::Http& http)
{
    return new platform::QtMultimedia(clock, http);
}
