#pragma once

#include "platform/microphone.h"
#include "toolkit/data/record.h"

namespace media {

/// Takes samples from the microphone, which is open only meanwhile. The named recorders are made of this.
class Recorder {
public:
    bool isRecording() const { return m_capture.has_value(); }
    /// What was recorded stays with the caller.
    void stopRecord();

protected:
    /// Without the permission it asks for it and says no; `granted` runs if the learner then allows it.
    bool ensurePermission(std::function<void()> granted = [] {});
    void record(platform::CaptureSettings settings, std::function<void(platform::Microphone::Block)> take);
    /// Appends mono floats, 44,100 a second.
    void recordFloats(const toolkit::Ref<QByteArray>& buffer);

private:
    platform::Pending m_question;
    std::optional<platform::Pending> m_capture;
};

} // namespace media
