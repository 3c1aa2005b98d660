#include "toolkit/panels/panel.h"

#include "toolkit/panels/timer.h"

#include <QAbstractAnimation>

namespace toolkit {
namespace {

// A look is deleted later, and each Repeater inside it puts its own items off by one more turn.
constexpr int deepestRepeaters = 4;

void deleteAfterTurns(QObject* object, int turns)
{
    if (turns == 0)
        return object->deleteLater();
    auto* turn = new QObject(object);
    QObject::connect(turn, &QObject::destroyed, object, [=] { deleteAfterTurns(object, turns - 1); });
    turn->deleteLater();
}

} // namespace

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
    QMetaObject::invokeMethod(
        this, [this] { deleteAfterTurns(this, deepestRepeaters); }, Qt::QueuedConnection);
}

} // namespace toolkit
