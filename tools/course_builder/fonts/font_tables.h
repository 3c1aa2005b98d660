#pragma once

#include <QByteArray>
#include <QMap>

namespace course {

/// The tables of an OpenType font with PostScript outlines, by tag.
using FontTables = QMap<QByteArray, QByteArray>;

FontTables splitFont(const QByteArray& font);
QByteArray joinFont(FontTables tables);

} // namespace course
