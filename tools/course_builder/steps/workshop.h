#pragma once

#include "engine/plan.h"
#include "sources/course.h"
#include "sources/speech_folder.h"

#include <pugixml.hpp>

namespace course {

/// The two halves of the output folder: what ships with the app, and what the content server holds.
inline const QString inPackage = "content/";
inline const QString onServer = "server/newClass/";

/// Where the builder finds what it works from.
struct Inputs {
    QDir content;
    QDir code; ///< the builder's own, as a change to it changes what it makes
    QDir notoFonts;
    QDir strokeParser;   ///< the app's stroke parser, which the builder shares to draw the stroke pictures
    QString pictureSets; ///< by default `picture-sets/` of the content
};

/// The fingerprint of the app's stroke parser, which is compiled into the builder too.
Fingerprint strokeParserOf(const Inputs& inputs);

/// The fingerprint of all that the course is made from, by which a finished build is known to be up to date.
Fingerprint sourcesOf(const Inputs& inputs);

/// What the steps of planning share: the inputs, the growing plan and the texts that the fonts must cover.
class Workshop {
public:
    Workshop(const Inputs& inputs, Plan& plan, Problems& problems);

    const Inputs& inputs() const { return m_inputs; }
    QString source(const QString& path) const { return m_inputs.content.filePath(path); }
    Plan& plan() { return m_plan; }

    /// Goes on after a failure, so that the other sources are checked too.
    void attempt(const std::function<void()>& work) { m_problems.attempt(work); }

    /// The fingerprint of one folder of the builder's code.
    Fingerprint recipe(const QString& folder);
    /// The fingerprint of the code that reads a stroke clip.
    Fingerprint strokeParser() const { return strokeParserOf(m_inputs); }

    /// The file of an utterance's recording; throws when that is missing or out of date.
    QString recordingOf(const Utterance& utterance);

    /// Packages a document in the language's content folder.
    void addDocument(const Language& language, const QString& name, const pugi::xml_document& document);

    void noteText(const QString& languageCode, const QString& text) { m_texts[languageCode] += text; }
    QString textsOf(const QString& languageCode) const { return m_texts[languageCode]; }

private:
    Inputs m_inputs;
    Plan& m_plan;
    Problems& m_problems;
    QMap<QString, Fingerprint> m_recipes;
    std::map<QString, SpeechFolder> m_speechFolders;
    QMap<QString, QString> m_texts;
};

} // namespace course
