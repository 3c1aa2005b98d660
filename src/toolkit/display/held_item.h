#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace toolkit {

/// An item made on demand, which fills its holder and lends it its implicit size.
class HeldItem {
public:
    explicit HeldItem(QQuickItem* holder)
        : m_holder(holder)
    {
    }

    bool exists() const { return m_item; }
    void make(QQmlComponent& component, QQmlContext* context, const QVariantMap& properties = {});
    void drop();

private:
    void tieSizes(QQuickItem* item) const;

    QQuickItem* m_holder;
    QPointer<QQuickItem> m_item;
};

} // namespace toolkit
