/*
 * Makes or drops the held item whenever the active state changes, and once on completion.
 */
#include "toolkit/display/lazy.h"

namespace toolkit {

void Lazy::setActive(bool active)
{
    if (std::exchange(m_isActive, active) == active)
        return;
    follow();
    emit activeChanged();
}

void Lazy::componentComplete()
{
    QQuickItem::componentComplete();
    follow();
}

void Lazy::follow()
{
    // An activation during QML creation waits for componentComplete().
    if (m_isActive && m_content && isComponentComplete())
        m_item.make(*m_content, m_content->creationContext());
    else
        m_item.drop();
}

} // namespace toolkit
