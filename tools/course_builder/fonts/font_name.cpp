/*
 * Gives a font a new identity by building its "name" table afresh and overwriting the weight and
 * style fields of two other tables. renamedFont() splits the font, patches the tables and joins
 * them again, which also renews the checksums.
 */
#include "fonts/font_name.h"

#include "fonts/font_tables.h"

#include <QDataStream>
#include <QStringEncoder>
#include <QtEndian>

namespace course {
namespace {

// The values are the name IDs that go into the records. QMap sorts by them, which gives the
// ascending order that the format asks for.
enum class Name : quint16 { Copyright = 0, Family, Style, UniqueId, FullName, PostScript = 6, Licence = 13 };

constexpr quint16 nameTableVersion = 0;
constexpr quint16 nameHeaderSize = 6;
constexpr quint16 nameRecordSize = 12;
constexpr quint16 windowsPlatform = 3;
constexpr quint16 unicodeEncoding = 1;
constexpr quint16 englishLanguage = 0x409;

constexpr int weightOffset = 4;     // in "OS/2"
constexpr int selectionOffset = 62; // in "OS/2"
constexpr int macStyleOffset = 44;  // in "head"
constexpr quint16 regularWeight = 400;
constexpr quint16 regularSelection = 0x40;
constexpr quint16 plainMacStyle = 0;

QMap<Name, QString> namesFor(const QString& family)
{
    // A PostScript name may hold no spaces: "My Font" gives "Sorvane-My-Font".
    const QString identifier = "Sorvane-" + QString(family).replace(' ', '-');
    return {{Name::Copyright, "© 2014-2021 Adobe. Cut from Noto Sans CJK."},
            {Name::Family, family},
            {Name::Style, "Regular"},
            {Name::UniqueId, identifier},
            {Name::FullName, family},
            {Name::PostScript, identifier},
            {Name::Licence, "This Font Software is licensed under the SIL Open Font License, Version 1.1."}};
}

QByteArray nameTable(const QMap<Name, QString>& names)
{
    QByteArray records;
    QByteArray strings;
    QDataStream out(&records, QIODeviceBase::WriteOnly);
    // The last number is where the strings begin: 6 + 7 × 12 = 90 for the seven names of
    // namesFor().
    out << nameTableVersion << quint16(names.size())
        << quint16(nameHeaderSize + names.size() * nameRecordSize);
    for (const auto& [name, text] : names.asKeyValueRange()) {
        const QByteArray encoded = QStringEncoder(QStringEncoder::Utf16BE)(text);
        // The offset counts from the start of the strings, so it has to be written before this
        // text is appended to them.
        out << windowsPlatform << unicodeEncoding << englishLanguage << quint16(name)
            << quint16(encoded.size()) << quint16(strings.size());
        strings += encoded;
    }
    return records + strings;
}

} // namespace

QByteArray renamedFont(const QByteArray& font, const QString& family)
{
    FontTables tables = splitFont(font);
    tables["name"] = nameTable(namesFor(family));
    // The font must have "OS/2" and "head" tables that reach these offsets; for an absent tag,
    // operator[] would give an empty one.
    qToBigEndian(regularWeight, tables["OS/2"].data() + weightOffset);
    qToBigEndian(regularSelection, tables["OS/2"].data() + selectionOffset);
    qToBigEndian(plainMacStyle, tables["head"].data() + macStyleOffset);
    return joinFont(tables);
}

} // namespace course
