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

} // namespace platform
