#pragma once

#include <thread>

namespace platform {

/// Reads the system's font configuration on a thread of its own, beside the connection to the display, so
/// that the first text need not wait for it: Qt takes the same configuration over. Call it first; the thread
/// that it returns ends by itself.
[[nodiscard]] std::jthread readFontConfigurationAside();

} // namespace platform
