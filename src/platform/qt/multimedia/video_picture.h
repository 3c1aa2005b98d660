#pragma once

#include <QImage>

class QVideoFrame;

namespace platform {

/// As QVideoFrame::toImage(), which starts up OpenGL to convert even a small frame. The format of the
/// course's videos is converted here instead.
QImage pictureOf(QVideoFrame frame);

} // namespace platform
