#pragma once

#include <QString>

namespace course {

/// Makes an OpenType font the regular, and only, member of `family`.
QByteArray renamedFont(const QByteArray& font, const QString& family);

} // namespace course
