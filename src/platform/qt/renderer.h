#pragma once

namespace platform {

/// Has Qt Quick paint with the processor where there is no graphics card. The OpenGL that such a machine
/// emulates takes twice the memory, and stops for tenths of a second to compile each new shader.
/// Call it before the first window. A backend named in the environment is left alone.
void chooseRenderer();

} // namespace platform
