/*
 * Checks a marked text once, on construction, and derives the other forms from it on demand:
 * 私(わたし)は|ニナ has the chunks 私は and ニナ.
 */
#include "sources/japanese_text.h"

#include <QRegularExpression>

namespace course {
namespace {

constexpr QChar joint = u'|';

} // namespace

JapaneseText::JapaneseText(const Field& field)
    : m_source(field.text())
{
    // Only the last kanji of a run needs the reading after it, as in 学生(がくせい).
    static const QRegularExpression kanjiWithoutReading("[一-鿿々](?![一-鿿々ヶ(])");
    static const QRegularExpression strayMark("[()*]");

    field.require(!m_source.contains(kanjiWithoutReading), "a kanji has no reading in " + m_source);
    // plain() drops kana readings only, so other parentheses are still there to be found.
    field.require(!plain().contains(strayMark), "a reading is not kana in parentheses in " + m_source);
    // As from "||", or a joint at either end.
    field.require(!chunks().contains(QString()), "a chunk is empty in " + m_source);
}

QString JapaneseText::withReadings() const
{
    return QString(m_source).remove(joint);
}

QStringList JapaneseText::chunks() const
{
    static const QRegularExpression reading(R"(\([ぁ-ー]+\))");
    return QString(m_source).remove(reading).split(joint);
}

} // namespace course
