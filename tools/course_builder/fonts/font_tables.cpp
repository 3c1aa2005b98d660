/*
 * Takes an OpenType font apart into its tables and puts tables together into a new font.
 * splitFont() follows the directory of the file; joinFont() writes a header, a directory in tag
 * order and the padded bodies, then stores the adjustment for the whole font in "head". Numbers in
 * the file are big-endian, which is also QDataStream's default.
 */
#include "fonts/font_tables.h"

#include <QDataStream>
#include <QtEndian>

#include <bit>

namespace course {
namespace {

constexpr quint32 postScriptSignature = 0x4F54544F; // "OTTO"
constexpr quint32 checksumOfWholeFont = 0xB1B0AFBA;
constexpr int wordSize = 4;
constexpr int headerSize = 12;
constexpr int tableCountOffset = 4;
constexpr int recordSize = 16;
constexpr int recordStartOffset = 8;
constexpr int recordLengthOffset = 12;
constexpr int headAdjustmentOffset = 8;

QByteArray padded(const QByteArray& table)
{
    // The outer remainder leaves a full table as it is: 5 bytes get 3 zeros, 8 get none.
    return table + QByteArray((wordSize - table.size() % wordSize) % wordSize, '\0');
}

quint32 checksum(const QByteArray& words)
{
    // Overflow is meant to wrap at 32 bits. The length must be a multiple of 4, hence padded()
    // beforehand.
    quint32 sum = 0;
    for (qsizetype offset = 0; offset < words.size(); offset += wordSize)
        sum += qFromBigEndian<quint32>(words.constData() + offset);
    return sum;
}

QByteArray layOut(const FontTables& tables)
{
    const auto count = quint16(tables.size());
    const quint16 searchRange = std::bit_floor(count) * recordSize;

    QByteArray directory;
    QByteArray bodies;
    QDataStream out(&directory, QIODeviceBase::WriteOnly);
    // For 10 tables the search fields are 8 × 16 = 128, then 3, then 160 - 128 = 32.
    out << postScriptSignature << count << searchRange << quint16(std::bit_width(count) - 1)
        << quint16(count * recordSize - searchRange);
    for (const auto& [tag, table] : tables.asKeyValueRange()) {
        // The recorded length leaves out the padding, while the next table's offset includes it.
        out << qFromBigEndian<quint32>(tag.constData()) << checksum(padded(table))
            << quint32(headerSize + count * recordSize + bodies.size()) << quint32(table.size());
        bodies += padded(table);
    }
    return directory + bodies;
}

} // namespace

FontTables splitFont(const QByteArray& font)
{
    FontTables tables;
    const int count = qFromBigEndian<quint16>(font.constData() + tableCountOffset);
    for (int index = 0; index < count; ++index) {
        const char* record = font.constData() + headerSize + index * recordSize;
        tables.insert(QByteArray(record, wordSize),
                      font.mid(qFromBigEndian<quint32>(record + recordStartOffset),
                               qFromBigEndian<quint32>(record + recordLengthOffset)));
    }
    return tables;
}

QByteArray joinFont(FontTables tables)
{
    // The font's checksum is taken with the adjustment at zero, and so is that of the table that holds it.
    qToBigEndian<quint32>(0, tables["head"].data() + headAdjustmentOffset);
    QByteArray font = layOut(tables);
    const quint32 adjustment = checksumOfWholeFont - checksum(font);
    // "head" in the font still equals the one in `tables`, zero adjustment included, and that is
    // how indexOf() finds it.
    qToBigEndian(adjustment, font.data() + font.indexOf(tables["head"]) + headAdjustmentOffset);
    return font;
}

} // namespace course
