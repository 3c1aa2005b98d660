#pragma once

#include "toolkit/panels/effect.h"
#include "toolkit/panels/interfaces.h"
#include "toolkit/panels/panel_list.h"

namespace toolkit {

class Navigator;

/// A full-screen panel on the navigator.
class View : public toolkit::Panel, public IAndroidBack {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit View(Navigator* navigator);

    Navigator& navigator() const { return *m_navigator; }

    /// Called once, when the view has become the active one and has its look.
    virtual void creationComplete() {}

private:
    Navigator* m_navigator;
};

/// The stack of full-screen views. A view stays alive under those pushed over it.
class Navigator : public toolkit::Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(toolkit::ListModel* views READ views CONSTANT)
    Q_PROPERTY(qreal offset MEMBER m_offset NOTIFY offsetChanged)
public:
    using Factory = std::function<View*(Navigator*)>;
    /// By then the first view of the run has been drawn. Work that it does not need waits until then rather
    /// than hold up its first frames.
    static constexpr platform::Duration firstViewTime{400};

    explicit Navigator(QObject* host);

    void setFactory(const QString& name, Factory factory) { m_factories.insert(name, std::move(factory)); }
    void pushView(const QString& name);
    /// Removes the active view, unless it is the only one.
    void popView();

    View* activeView() const { return m_views.isEmpty() ? nullptr : m_views.items().last(); }
    PanelList<View>* views() { return &m_views; }

signals:
    void offsetChanged();

private:
    QHash<QString, Factory> m_factories;
    PanelList<View> m_views{this};
    /// How far the active view still is from its place, as a share of the screen's width.
    qreal m_offset = 0;
    Effect m_arrival;
};

} // namespace toolkit
