/*
 * Finds the QML look for a panel's class and keeps it in step with the panel. Setting a panel,
 * completing the item and the panel's signals all lead to follow(), which copies the panel's state
 * and calls makeLook() when the panel is visible and has no look yet. Hiding a panel keeps its
 * look; removing it drops the look.
 */
#include "toolkit/panels/panel_view.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlInfo>

namespace toolkit {
namespace {

/// "kana_chart::KanaView" gives ":/qt/qml/Sorvane/KanaChart/KanaViewLook.qml".
QString lookPath(const QString& className)
{
    QString module;
    for (const QString& word : className.section("::", 0, 0).split('_', Qt::SkipEmptyParts))
        module += word.front().toUpper() + word.mid(1);
    return QString(":/qt/qml/Sorvane/%1/%2Look.qml").arg(module, className.section("::", -1));
}

/// The look of the class or of its nearest base that has one. The engine keeps it compiled.
QQmlComponent* lookOf(const QMetaObject* type, QQmlEngine* engine)
{
    const QString path = PanelView::lookPathOf(type);
    if (path.isEmpty())
        return nullptr;
    // Components are the engine's direct children, named by their path, so a second panel of the
    // class finds the first one's.
    auto* look = engine->findChild<QQmlComponent*>(path, Qt::FindDirectChildrenOnly);
    if (!look) {
        look = new QQmlComponent(engine, QUrl("qrc" + path), engine);
        look->setObjectName(path);
    }
    return look;
}

} // namespace

QString PanelView::lookPathOf(const QMetaObject* type)
{
    for (; type; type = type->superClass()) {
        if (QString path = lookPath(type->className()); QFile::exists(path))
            return path;
    }
    return {};
}

void PanelView::setPanel(Panel* panel)
{
    // Its removed signal has already gone out, so nothing would tell this item to drop the look.
    if (panel && panel->isRemoved())
        panel = nullptr;
    if (m_panel == panel)
        return;

    // Without this the former panel's signals would still run follow() for the new one.
    if (m_panel)
        m_panel->disconnect(this);
    m_look.drop();
    m_panel = panel;
    if (panel) {
        for (const auto signal : {&Panel::visibleChanged, &Panel::enabledChanged, &Panel::alphaChanged})
            connect(panel, signal, this, &PanelView::follow);
        connect(panel, &Panel::removed, this, &PanelView::follow);
    }
    follow();
    emit panelChanged();
}

void PanelView::componentComplete()
{
    QQuickItem::componentComplete();
    follow();
}

void PanelView::follow()
{
    // componentComplete() calls again, so a panel set earlier is not lost.
    if (!isComponentComplete())
        return;
    if (!m_panel || m_panel->isRemoved()) {
        m_look.drop();
        setVisible(false);
        return;
    }

    setVisible(m_panel->isVisible());
    setEnabled(m_panel->isEnabled());
    setOpacity(m_panel->alpha());
    if (m_panel->isVisible() && !m_look.exists())
        makeLook();
}

void PanelView::makeLook()
{
    QQmlEngine* engine = qmlEngine(this);
    const QQmlComponent* compiled = lookOf(m_panel->metaObject(), engine);
    if (!compiled) {
        qmlWarning(this) << m_panel->metaObject()->className() << " has no look";
        return;
    }

    // A component makes one object at a time, and a look may hold further panels of its own class.
    QQmlComponent component(engine, compiled->url());
    m_look.make(component, engine->rootContext(), {{"panel", QVariant::fromValue<QObject*>(m_panel)}});
}

} // namespace toolkit
