#include "platform/qt/script_engine.h"

#include <QByteArray>
#include <QtGlobal>

#include <limits>

namespace platform {

void interpretBindings()
{
    // The engine compiles a function to machine code at its third call. The app's QML holds bindings and a
    // few small handlers, and its logic is C++: a binding runs some dozens of times while a screen is made,
    // and seldom after. Compiling it costs more than it saves, and each compiled function remaps memory as
    // executable, which stalls every core that runs a thread of the app. At the start, that made the home
    // list about 4 ms later.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD") &&
        !qEnvironmentVariableIsSet("QV4_FORCE_INTERPRETER"))
        qputenv("QV4_JIT_CALL_THRESHOLD", QByteArray::number(std::numeric_limits<int>::max()));
}

} // namespace platform
