#pragma once

#include "video/caption.h"

namespace course {

/// A line of a video.
struct Shot {
    QString recording;
    Caption caption;
};

/// An FLV file in which the lines are spoken one after another over the picture.
QByteArray pageVideo(const QImage& picture, const QList<Shot>& shots);

} // namespace course
