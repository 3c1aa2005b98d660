#pragma once

namespace platform {

/// Has the QML engine interpret the app's bindings instead of compiling them to machine code, unless the
/// environment already chooses. Call it before any thread starts, since it sets the environment.
void interpretBindings();

} // namespace platform
