#include "platform/qt/renderer.h"

#include <QFile>
#include <QQuickWindow>

namespace platform {
namespace {

bool lacksGraphicsCard()
{
    const auto exists = [](const char* device) { return QFile::exists(device); };
    return QSysInfo::kernelType() == "linux" &&
           std::ranges::none_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, exists);
}

} // namespace

void chooseRenderer()
{
    const bool isChosen =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (!isChosen && lacksGraphicsCard())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void drawUpdatesAtOnce()
{
    // Where the display reports no frames of its own, Qt holds each requested update for 5 ms, so that
    // requests close together make one frame. A window asks only once until it has drawn, and the home list's
    // last picture, decoded just after a frame, waited those 5 ms for its own in most launches.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

} // namespace platform
