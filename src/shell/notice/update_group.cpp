/*
 * Mirrors the two update flags of CustomAdvertise in a dialog.
 */
#include "shell/notice/update_group.h"

#include "shell/notice/custom_advertise.h"

namespace shell {

UpdateGroup::UpdateGroup(QObject* host)
    : Panel(host, Hidden)
    , m_notice(CustomAdvertise::isUpdate.addNotifier([this] { followNotice(); }))
{
    // The notifier hears only later changes, so a flag set before this panel existed is picked up
    // here.
    followNotice();
}

void UpdateGroup::openStorePage()
{
    toolkit::device().system.openExternally(toolkit::settings().updatePage);
}

void UpdateGroup::close()
{
    // Clearing the flag hides the panel through followNotice; a required update stays open.
    if (!CustomAdvertise::isMustUpdate)
        CustomAdvertise::isUpdate = false;
}

void UpdateGroup::followNotice()
{
    assign(m_isRequired, CustomAdvertise::isMustUpdate);
    setVisible(CustomAdvertise::isUpdate);
}

} // namespace shell
