#pragma once

namespace platform {

/// Has freed pictures and video frames go back to the system. Left to itself, glibc comes to keep them in a
/// heap for each thread, and the process grows with every video. Call it before any thread starts.
void tuneAllocator();

} // namespace platform
