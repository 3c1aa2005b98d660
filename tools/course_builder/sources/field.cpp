/*
 * Wraps a YAML node together with its file and a name for messages, so that readers can ask for
 * what they need without checking it themselves. Field::load makes the root, and [] and items()
 * hand out children that carry the file on. Every refusal goes through fail, which throws a
 * SourceError with the node's own place.
 */
#include "sources/field.h"

#include "engine/files.h"
#include "engine/source_error.h"
#include "yaml/strict_yaml.h"

namespace course {
namespace {

QString placeOf(const QString& file, const YAML::Mark& mark)
{
    return QString::fromStdString(strict_yaml::place(file.toStdString(), mark));
}

} // namespace

Field::Field(const YAML::Node& node, const QString& file, const QString& name)
    : m_node(node)
    , m_file(file)
    , m_name(name)
{
}

Field Field::load(const QString& file)
{
    try {
        return {strict_yaml::load(readFile(file).toStdString()), file, "the file"};
    } catch (const YAML::Exception& error) {
        // The parser's own exception becomes a SourceError, so callers meet a syntax error like
        // any other fault in a source.
        throw SourceError(placeOf(file, error.mark), QString::fromStdString(error.msg));
    }
}

bool Field::has(const QString& key) const
{
    // Looking up a key is only valid in a map, hence the first test. The node is const here, so a
    // missing key is not added by the question.
    return m_node.IsMap() && m_node[key.toStdString()].IsDefined();
}

Field Field::operator[](const QString& key) const
{
    require(has(key), '"' + key + "\" is missing");
    return {m_node[key.toStdString()], m_file, '"' + key + '"'};
}

QString Field::text() const
{
    // A list, a map, a null or mere blanks all end up as the empty string, which the next line
    // refuses.
    const QString text = isText() ? QString::fromStdString(m_node.Scalar()).trimmed() : QString();
    require(!text.isEmpty(), m_name + " must be a text");
    return text;
}

double Field::number() const
{
    bool isNumber = false;
    // By way of text(), so an empty value is refused there. QString reads numbers in the C locale:
    // "1.5" passes, "1,5" does not.
    const double number = text().toDouble(&isNumber);
    require(isNumber, m_name + " must be a number");
    return number;
}

QList<Field> Field::items() const
{
    require(m_node.IsSequence(), m_name + " must be a list");
    QList<Field> items;
    for (const YAML::Node& item : m_node)
        items << Field(item, m_file, "an item of " + m_name);
    return items;
}

QStringList Field::texts() const
{
    QStringList texts;
    for (const Field& item : items())
        texts << item.text();
    return texts;
}

QStringList Field::keys() const
{
    require(m_node.IsMap(), m_name + " must have keys and values");
    QStringList keys;
    for (const auto& entry : m_node)
        keys << QString::fromStdString(entry.first.Scalar());
    return keys;
}

QString Field::optionalText(const QString& key) const
{
    // Only a missing key counts as left out: a key that stands there with no value is refused by
    // text().
    return has(key) ? (*this)[key].text() : QString();
}

double Field::optionalNumber(const QString& key, double fallback) const
{
    return has(key) ? (*this)[key].number() : fallback;
}

QList<Field> Field::optionalItems(const QString& key) const
{
    return has(key) ? (*this)[key].items() : QList<Field>();
}

void Field::allowOnly(const QStringList& allowed) const
{
    // keys() also refuses a field that is not a map.
    for (const QString& key : keys())
        require(allowed.contains(key), "unknown key \"" + key + '"');
}

void Field::require(bool rule, const QString& reason) const
{
    if (!rule)
        fail(reason);
}

void Field::fail(const QString& reason) const
{
    throw SourceError(place(), reason);
}

QString Field::place() const
{
    return placeOf(m_file, m_node.Mark());
}

} // namespace course
