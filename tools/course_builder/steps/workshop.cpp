/*
 * Holds the services that the planning steps share, and the fingerprints of the sources. `recipe`
 * stands for the builder's code in a job's fingerprint, `recordingOf` hands out checked
 * recordings, and `addDocument` both plans a document and notes its text. Code fingerprints and
 * speech folders are kept by name after their first use.
 */
#include "steps/workshop.h"

#include "engine/source_error.h"
#include "engine/xml.h"

namespace course {

Fingerprint strokeParserOf(const Inputs& inputs)
{
    // Names its two files singly, so nothing else in that folder affects the result.
    return Fingerprint()
        .withFile(inputs.strokeParser.filePath("stroke_path.h"))
        .withFile(inputs.strokeParser.filePath("stroke_path.cpp"));
}

Fingerprint sourcesOf(const Inputs& inputs)
{
    const Fingerprint sources = Fingerprint()
                                    .withFolder(inputs.content.path())
                                    .withFolder(inputs.code.path())
                                    .with(strokeParserOf(inputs).hex());
    // Sets of their own differ from the content's, even when they hold nothing.
    return inputs.pictureSets.isEmpty() ? sources
                                        : sources.withText("picture sets").withFolder(inputs.pictureSets);
}

Workshop::Workshop(const Inputs& inputs, Plan& plan, Problems& problems)
    : m_inputs(inputs)
    , m_plan(plan)
    , m_problems(problems)
{
}

Fingerprint Workshop::recipe(const QString& folder)
{
    // A folder is read at the first request only; later changes to it go unnoticed by this
    // `Workshop`.
    if (!m_recipes.contains(folder))
        m_recipes[folder] = Fingerprint().withFolder(m_inputs.code.filePath(folder));
    return m_recipes[folder];
}

QString Workshop::recordingOf(const Utterance& utterance)
{
    // Builds the `SpeechFolder` only when the name is new. The reference stays valid, as a
    // `std::map` doesn't move its elements.
    const SpeechFolder& folder =
        m_speechFolders.try_emplace(utterance.folder, m_inputs.content, utterance.folder).first->second;
    // An empty fault means that the recording can be used.
    if (const QString fault = folder.faultOf(utterance); !fault.isEmpty())
        throw SourceError(utterance.place, utterance.text + ' ' + fault + "; run the speech tool");
    return folder.fileOf(utterance);
}

void Workshop::addDocument(const Language& language, const QString& name, const pugi::xml_document& document)
{
    const QByteArray bytes = serialised(document);
    m_plan.write(inPackage + language.folder + name, bytes);
    // The noted text includes the markup, so its characters are covered as well.
    noteText(language.code, bytes);
}

} // namespace course
