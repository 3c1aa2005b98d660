/*
 * Reads a numbered page of explanations from its YAML file into a title and a row of blocks, and
 * gathers the sounds of all its blocks on request. Titles, headings, texts and meanings are all
 * read for the same set of languages.
 */
#include "sources/basics_page.h"

namespace course {
namespace {

SoundLine readSoundLine(const Field& field, const Cast& cast)
{
    const QString kana = field["kana"].text();
    return {kana, readTranslations(field, basicsLanguages(), {"kana", "romaji", "say"}),
            readUtterance(field, "basics", plainLetters(field["romaji"].text()), kana, cast.wordNarrator)};
}

Block readBlock(const Field& field, const Cast& cast)
{
    // With exactly one key allowed, the tests below cannot hide a second kind in the same block.
    // What is neither heading nor text is read as sounds.
    field.require(field.keys().size() == 1, "a block is one heading, text or list of sounds");
    if (field.has("heading"))
        return {Block::Kind::Heading, readTranslations(field["heading"], basicsLanguages())};
    if (field.has("text"))
        return {Block::Kind::Text, readTranslations(field["text"], basicsLanguages())};

    Block block{Block::Kind::Sounds};
    for (const Field& line : field["sounds"].items())
        block.sounds << readSoundLine(line, cast);
    return block;
}

} // namespace

QList<SoundLine> BasicsPage::sounds() const
{
    QList<SoundLine> sounds;
    // Headings and texts have an empty list, so no test of the kind is needed, and the sounds keep
    // the page's order.
    for (const Block& block : blocks)
        sounds += block.sounds;
    return sounds;
}

BasicsPage readBasicsPage(const QDir& content, int number, const Cast& cast)
{
    const Field document = Field::load(content.filePath(QString("kana/basics/%1.yaml").arg(number)));
    BasicsPage page{number, readTranslations(document["title"], basicsLanguages())};
    for (const Field& block : document["page"].items())
        page.blocks << readBlock(block, cast);
    return page;
}

} // namespace course
