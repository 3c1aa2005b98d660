/*
 * Keeps a stack of views whose last one is active. A push makes a view by name and slides it over
 * the old one, which is disabled at once but hidden only when the slide ends; a pop slides the
 * view beneath back.
 */
#include "toolkit/panels/navigator.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;

constexpr auto arrivalTime = 260ms;
constexpr qreal pushedFrom = 1;
constexpr qreal uncoveredFrom = -0.12;

} // namespace

View::View(Navigator* navigator)
    : Panel(navigator)
    , m_navigator(navigator)
{
}

Navigator::Navigator(QObject* host)
    : Panel(host)
    , m_arrival(this, "offset", arrivalTime)
{
}

void Navigator::pushView(const QString& name)
{
    const Factory make = m_factories.value(name);
    if (!make) {
        qWarning("No view is called %s", qUtf8Printable(name));
        return;
    }

    // Lets a running slide report and so hide the view it covered, since a replaced one reports
    // nothing.
    m_arrival.end();
    View* covered = activeView();
    View* view = make(this);
    m_views.append(view);
    if (covered) {
        covered->setEnabled(false);
        m_arrival.play(pushedFrom, 0, [covered] { covered->setVisible(false); });
    }
    view->creationComplete();
}

void Navigator::popView()
{
    if (m_views.count() < 2)
        return;

    m_arrival.end();
    m_views.removeAt(m_views.count() - 1);
    activeView()->setVisible(true);
    activeView()->setEnabled(true);
    m_arrival.play(uncoveredFrom, 0);
}

} // namespace toolkit
