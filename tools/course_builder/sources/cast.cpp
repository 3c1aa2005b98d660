/*
 * Reads the speakers' voices from one YAML file: two narrators, each in a field of its own, and
 * the characters, kept by their id. Should an id come twice, the later voice replaces the earlier
 * one.
 */
#include "sources/cast.h"

#include "sources/field.h"

namespace course {
namespace {

Voice readVoice(const Field& field)
{
    // The values are matched by position, so their order must stay that of the fields of `Voice`.
    return {field["base"].text(), field["pitch"].number(), field["timbre"].number(), field["speed"].number()};
}

} // namespace

QString Voice::description() const
{
    return QString("%1 %2 %3 %4").arg(base).arg(pitch).arg(timbre).arg(speed);
}

Cast readCast(const QString& file)
{
    const Field document = Field::load(file);
    Cast cast{.kanaNarrator = readVoice(document["narrators"]["kana"]),
              .wordNarrator = readVoice(document["narrators"]["words"])};
    for (const Field& character : document["cast"].items())
        cast.characters[character["id"].text()] = readVoice(character["voice"]);
    return cast;
}

} // namespace course
