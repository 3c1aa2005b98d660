/*
 * Creates an item in two phases, so that its properties, parent and sizes are in place before its
 * completion handlers run. Sizes then flow both ways through signals until the item is dropped.
 */
#include "toolkit/display/held_item.h"

#include <QQmlInfo>

namespace toolkit {

void HeldItem::make(QQmlComponent& component, QQmlContext* context, const QVariantMap& properties)
{
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(context));
    if (!item) {
        qmlWarning(m_holder, component.errors());
        return;
    }

    // Stored before completion, so that a drop() called from a completion handler finds the item.
    m_item = item;
    component.setInitialProperties(item, properties);
    item->setParent(m_holder);
    item->setParentItem(m_holder);
    tieSizes(item);
    component.completeCreate();
    if (component.isError())
        qmlWarning(m_holder, component.errors());
}

void HeldItem::drop()
{
    // Emptying m_item first makes exists() false at once and a repeated drop() harmless.
    if (QQuickItem* item = std::exchange(m_item, nullptr)) {
        // Later, since the item's own handler is often what brought us here.
        item->disconnect(m_holder);
        item->setVisible(false);
        item->deleteLater();
    }
}

void HeldItem::tieSizes(QQuickItem* item) const
{
    const auto fill = [holder = m_holder, item] { item->setSize(holder->size()); };
    QObject::connect(m_holder, &QQuickItem::widthChanged, item, fill);
    QObject::connect(m_holder, &QQuickItem::heightChanged, item, fill);

    const auto lendWidth = [holder = m_holder, item] { holder->setImplicitWidth(item->implicitWidth()); };
    const auto lendHeight = [holder = m_holder, item] { holder->setImplicitHeight(item->implicitHeight()); };
    QObject::connect(item, &QQuickItem::implicitWidthChanged, m_holder, lendWidth);
    QObject::connect(item, &QQuickItem::implicitHeightChanged, m_holder, lendHeight);

    // The implicit size goes first, since a holder without a size of its own takes it, and fill()
    // then copies the result.
    lendWidth();
    lendHeight();
    fill();
}

} // namespace toolkit
