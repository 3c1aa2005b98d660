/*
 * Writes the basics pages as XML, one document for each page and language that has basics. Each
 * block becomes a "UI" element under "UIAsset", and a block of sounds also gets a "slides" element
 * beside it.
 */
#include "engine/xml.h"
#include "steps/steps.h"

namespace course {
namespace {

QString elementType(const Block& block)
{
    if (block.kind == Block::Kind::Sounds)
        return "wordSound";
    return block.kind == Block::Kind::Heading ? "txtTitle" : "txt";
}

void addSounds(pugi::xml_node slide, const Block& block, const Language& language)
{
    for (const SoundLine& line : block.sounds) {
        // The second line joins romaji and meaning, as in "a · meaning", in the language of the
        // document.
        addElement(slide, "dialogLines",
                   {{"jpSub", line.kana},
                    {"cnSub", line.speech.romaji + " · " + line.meaning[language.code]},
                    {"mp3Url", "/basics/" + line.speech.fileName()}});
    }
}

pugi::xml_document basicsFile(const BasicsPage& page, const Language& language)
{
    pugi::xml_document document;
    const pugi::xml_node root = addElement(document, "xml");
    const pugi::xml_node elements = addElement(root, "UIAsset");
    for (const Block& block : page.blocks) {
        addElement(elements, "UI", {{"type", elementType(block)}, {"content", block.text[language.code]}});
        // "slides" carries nothing that names its block. Only the order links the two, so both
        // must be added in the same loop.
        if (block.kind == Block::Kind::Sounds)
            addSounds(addElement(root, "slides"), block, language);
    }
    return document;
}

} // namespace

void planBasicsPages(Workshop& workshop, const Course& course)
{
    for (const BasicsPage& page : course.basics) {
        // The same condition by which chartFile in charts.cpp leaves out the basics steps.
        for (const Language& language : basicsLanguages())
            workshop.addDocument(language, QString("kana/%1.xml").arg(page.number),
                                 basicsFile(page, language));
    }
}

} // namespace course
