#include "toolkit/panels/panel.h"

#include "toolkit/panels/timer.h"

#include <QAbstractAnimation>

namespace toolkit {

Panel::Panel(QObject* host, Visibility visibility)
    : EventDispatcher(host)
    , m_visible(visibility == Shown)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void Panel::remove()
{
    if (isRemoved())
        return;

    retire();
    for (auto* child : findChildren<EventDispatcher*>())
        child->retire();
    for (auto* timer : findChildren<Timer*>())
        timer->retire();
    for (auto* effect : findChildren<QAbstractAnimation*>())
        effect->stop();
    emit removed();

    // Looks released in this turn are deleted later too; the extra hop puts the panel behind all of them.
    QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
}

} // namespace toolkit
