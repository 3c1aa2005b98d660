#pragma once

class QQmlEngine;

namespace app {

/// Has the engine compile every look in the background, so that no screen's first opening waits for that.
void compileLooksAhead(QQmlEngine& engine);

} // namespace app
