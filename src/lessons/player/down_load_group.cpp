/*
 * Switches the overlay between its loading and failure faces: each call of setVisible() returns to
 * loading, so showNet() marks the failure afterwards.
 */
#include "lessons/player/down_load_group.h"

#include "lessons/store/down_load.h"

namespace lessons {

void DownLoadGroup::setVisible(bool visible)
{
    Panel::setVisible(visible);
    assign(m_hasFailed, false);
}

void DownLoadGroup::showNet()
{
    setVisible(true);
    assign(m_hasFailed, true);
}

void DownLoadGroup::closePopUp()
{
    if (!m_hasFailed)
        DownLoad::getInstance().stopDownLoad();
    setVisible(false);
}

} // namespace lessons
