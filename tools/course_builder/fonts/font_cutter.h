#pragma once

#include <QString>

namespace course {

/// One face of a font collection.
struct Face {
    QString collection;
    int index;
};

/// A font of the given family that holds only these characters of the face.
QByteArray cutFont(const Face& face, const QString& characters, const QString& family);

} // namespace course
