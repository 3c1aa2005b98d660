#pragma once

namespace platform {

/// Has Qt Quick paint with the processor where there is no graphics card. The OpenGL that such a machine
/// emulates takes twice the memory, and stops for tenths of a second to compile each new shader.
/// Call it before the first window. A backend named in the environment is left alone.
void chooseRenderer();
/// Has a window draw a requested update at the next turn of the event loop, rather than 5 ms later. Call it
/// before the first window. A delay set in the environment is left alone.
void drawUpdatesAtOnce();

} // namespace platform
