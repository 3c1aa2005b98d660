/*
 * Turns sound XML or CBOR into damaged data, with every choice drawn from the caller's random
 * source. Most mutations keep the format readable and change or remove one part of it; the rest go
 * through blindlyDamaged, which cuts the bytes short or overwrites one of them.
 */
#include "faults/mutation.h"

#include <QCborArray>
#include <QCborMap>
#include <QRegularExpression>

namespace faults {
namespace {

const QStringList oddTexts{
    "",    "0",     "1",    "2",         "-1", "99999999999",      "*", "/", "../../x", "#&#", "<b>",
    "jpg", "table", "word", "wordSound", "\n", QString(300, u'あ')};

// The bytes must not be empty, as the place is taken modulo their number. One time in three the
// rest from that place on is cut off, which leaves nothing when the place is 0.
QByteArray blindlyDamaged(QByteArray bytes, toolkit::Random& random)
{
    const qsizetype place = random() % bytes.size();
    if (random() % 3 == 0)
        return bytes.left(place);
    bytes[place] = static_cast<char>(random());
    return bytes;
}

QCborValue oddValue(toolkit::Random& random)
{
    const QCborArray odd{0,     1,    3,     27,      36,           -1,        4'000'000'000LL,
                         1e300, true, false, nullptr, QCborArray(), QCborMap()};
    return random() % 3 ? odd[random() % odd.size()] : oddTexts[random() % oddTexts.size()];
}

// Walks down one random path and changes a single spot. A filled array or map is entered nine
// times in ten and otherwise replaced whole; toArray and toMap give an empty container for other
// types, so plain values fall through to the last line.
QCborValue mutated(const QCborValue& value, toolkit::Random& random)
{
    if (value.isTag())
        return QCborValue(value.tag(), mutated(value.taggedValue(), random));
    if (QCborArray items = value.toArray(); !items.isEmpty() && random() % 10) {
        // A pair is mostly a shared value's id and the value.
        const qsizetype place = items.size() == 2 && random() % 8 ? 1 : random() % items.size();
        // In a pair the second item is hit 15 times in 16: 7/8 directly, and half of the remaining
        // 1/8.
        if (random() % 5)
            items[place] = mutated(items[place], random);
        else
            items.removeAt(place);
        return items;
    }
    if (QCborMap fields = value.toMap(); !fields.isEmpty() && random() % 10) {
        const QCborValue key = fields.keys()[random() % fields.size()];
        if (random() % 5)
            fields[key] = mutated(fields[key], random);
        else
            fields.remove(key);
        return fields;
    }
    // A string becomes another text two times in three: 1/2 here, and 1/2 * 1/3 through oddValue.
    return value.isString() && random() % 2 ? oddTexts[random() % oddTexts.size()] : oddValue(random);
}

} // namespace

QByteArray mutatedXml(QByteArray xml, toolkit::Random& random)
{
    static const QRegularExpression attribute(R"((?<==")[^"]*(?="))");
    static const QRegularExpression element(R"(<(\w+)\b[^>]*/>|<(slides|Asset|wordList)\b[^>]*[^/]>.*?</\2>)",
                                            QRegularExpression::DotMatchesEverythingOption);
    // Kinds 0 to 2 replace an attribute's value, 3 removes an element, and 4 damages blindly, as
    // does any kind that finds no match.
    const auto kind = random() % 5;
    QString text = QString::fromUtf8(xml);
    QList<QRegularExpressionMatch> places;
    for (const QRegularExpressionMatch& match : (kind < 3 ? attribute : element).globalMatch(text))
        places.append(match);
    if (kind == 4 || places.isEmpty())
        return blindlyDamaged(std::move(xml), random);

    const QRegularExpressionMatch place = places[random() % places.size()];
    // Escaping keeps the document well formed: <b> goes in as &lt;b&gt;.
    const QString replacement = kind < 3 ? oddTexts[random() % oddTexts.size()].toHtmlEscaped() : QString();
    return text.replace(place.capturedStart(), place.capturedLength(), replacement).toUtf8();
}

QByteArray mutatedCbor(const QByteArray& cbor, toolkit::Random& random)
{
    return random() % 6 ? mutated(QCborValue::fromCbor(cbor), random).toCbor() : blindlyDamaged(cbor, random);
}

} // namespace faults
