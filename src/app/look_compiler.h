#pragma once

class QQmlEngine;
class QString;

namespace app {

/// Has the engine compile every look in the background, so that no screen's first opening waits for that.
void compileLooksAhead(QQmlEngine& engine);
/// Has the engine compile one look in the background. A view that asks for it meanwhile waits only for the
/// rest.
void compileLookAhead(QQmlEngine& engine, const QString& path);

} // namespace app
