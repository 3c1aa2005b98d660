#pragma once

#include "toolkit/display/held_item.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace toolkit {

/// Holds one item, which exists only while this is `active` and fills it.
/// It takes the place of Loader, which before Qt 6.5 cannot make bound components.
class Lazy : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlComponent* content MEMBER m_content)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    using QQuickItem::QQuickItem;

    bool isActive() const { return m_isActive; }
    void setActive(bool active);

signals:
    void activeChanged();

protected:
    void componentComplete() override;

private:
    void follow();

    QQmlComponent* m_content = nullptr;
    bool m_isActive = false;
    HeldItem m_item{this};
};

} // namespace toolkit
