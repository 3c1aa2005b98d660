#pragma once

#include <QStringList>

namespace course {

/// MP3s of the recordings, slower and at the same pitch. One call for many saves starting ffmpeg for each.
QByteArrayList slowedDown(const QStringList& recordings);

} // namespace course
