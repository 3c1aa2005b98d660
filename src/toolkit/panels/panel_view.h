#pragma once

#include "toolkit/display/held_item.h"
#include "toolkit/panels/panel.h"

namespace toolkit {

/// The place of a panel in its host's look. It makes the panel's look when the panel is first shown, fills
/// itself with it, and follows the panel's `visible`, `enabled` and `alpha`.
class PanelView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(toolkit::Panel* panel READ panel WRITE setPanel NOTIFY panelChanged)
public:
    using QQuickItem::QQuickItem;

    Panel* panel() const { return m_panel; }
    void setPanel(Panel* panel);

    /// The resource path of the look that a panel of `type` is shown in: its own or its nearest base's. Empty
    /// if there is none.
    static QString lookPathOf(const QMetaObject* type);

signals:
    void panelChanged();

protected:
    void componentComplete() override;

private:
    void follow();
    void makeLook();

    QPointer<Panel> m_panel;
    HeldItem m_look{this};
};

} // namespace toolkit
