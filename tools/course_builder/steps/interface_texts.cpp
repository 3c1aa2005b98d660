/*
 * Plans the app's wordings and agreements, which ship with a byte order mark, and a small news
 * file for the server. The wordings and agreements also go to `noteText`, so that the fonts cover
 * their characters. Each file is planned in an `attempt` of its own, so a fault in one still lets
 * the others be checked.
 */
#include "engine/files.h"
#include "engine/source_error.h"
#include "engine/xml.h"
#include "steps/steps.h"

namespace course {
namespace {

constexpr auto byteOrderMark = "\xEF\xBB\xBF";
constexpr std::array agreementNames{"private", "use", "useQuestion"};

/// Wordings by key, such as "exit.one".
using Texts = QMap<QString, QString>;

// Text that already begins with the mark is returned unchanged, so it never gets a second one.
QByteArray withByteOrderMark(const QByteArray& text)
{
    return text.startsWith(byteOrderMark) ? text : byteOrderMark + text;
}

// Flattens nested elements into dotted keys: "one" inside "exit" becomes "exit.one". The first
// child decides whether an element is a section or a wording. An element without text gets no key,
// so `planLanguageFile` counts it as missing.
Texts textsUnder(pugi::xml_node section, const QString& prefix = {})
{
    Texts texts;
    for (const pugi::xml_node child : section.children()) {
        if (child.first_child().type() == pugi::node_element)
            texts.insert(textsUnder(child, prefix + child.name() + '.'));
        else if (child.text())
            texts[prefix + child.name()] = child.text().get();
    }
    return texts;
}

void planLanguageFile(Workshop& workshop)
{
    const QString file = workshop.source("language.xml");
    const pugi::xml_document document = readXml(file);

    QMap<QString, Texts> textsByLanguage;
    Texts everyKey;
    for (const Language& language : allLanguages()) {
        const Texts texts = textsUnder(document.child("language-APP").child(qUtf8Printable(language.code)));
        workshop.noteText(language.code, texts.values().join(' '));
        textsByLanguage[language.code] = texts;
        // Only the keys matter here; a later language overwrites the wordings of an earlier one.
        everyKey.insert(texts);
    }
    // Ships the bytes of the source, not a serialised copy of the parsed document.
    workshop.plan().write(inPackage + "language.xml", withByteOrderMark(readFile(file)));

    // Needs the finished union of keys, hence a second loop. A key found in one language is
    // required of all, and the first gap ends the check.
    for (const auto& [code, texts] : textsByLanguage.asKeyValueRange()) {
        for (const QString& key : everyKey.keys()) {
            if (!texts.contains(key))
                throw SourceError(file, QString("<%1> has no text \"%2\"").arg(code, key));
        }
    }
}

void planAgreement(Workshop& workshop, const QString& name)
{
    const QString path = "agreements/" + name + ".txt";
    const QByteArray text = readFile(workshop.source(path));
    // Agreements count towards the texts of "cn" alone.
    workshop.noteText("cn", text);
    workshop.plan().write(inPackage + path, withByteOrderMark(text));
}

} // namespace

void planInterfaceTexts(Workshop& workshop)
{
    workshop.attempt([&] { planLanguageFile(workshop); });
    for (const char* name : agreementNames)
        workshop.attempt([&] { planAgreement(workshop, name); });
}

void planNotice(Workshop& workshop)
{
    pugi::xml_document document;
    addElement(addElement(document, "xml"), "news", {{"isUpdate", "0"}});
    workshop.plan().write(onServer + "news/GJp67.xml", serialised(document));
}

} // namespace course
