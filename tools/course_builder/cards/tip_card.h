#pragma once

#include <QString>

namespace course {

/// A JPEG of a composed drawing above its caption, in which the letters between asterisks stand out.
QByteArray tipCard(const QByteArray& svg, const QString& caption);

} // namespace course
