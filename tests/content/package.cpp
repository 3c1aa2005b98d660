/*
 * Helpers that the content tests share: they turn relative paths into files of the package or the
 * server, read XML, and judge whether a file is a usable sound, picture or video. The judgements
 * return assertion results, so a failing expectation explains itself with the file or the
 * attributes at fault.
 */
#include "package.h"

#include "support/paths.h"

#include <QFile>
#include <QImageReader>

#include <sndfile.hh>

namespace package {
namespace {

constexpr double shortestSoundSeconds = 0.1;

testing::AssertionResult holds(bool fact, const QString& complaint)
{
    return fact ? testing::AssertionSuccess() : testing::AssertionFailure() << complaint.toStdString();
}

} // namespace

QString packaged(const QString& path)
{
    return support::packageFolder() + '/' + path;
}

QString served(const QString& path)
{
    return support::serverFolder() + "/newClass/" + path;
}

// A file that cannot be parsed is reported but does not stop the test. The caller goes on with
// what was loaded, and lookups that find nothing give empty nodes.
pugi::xml_document load(const QString& file)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(qUtf8Printable(file));
    EXPECT_TRUE(holds(result, file + ": " + result.description()));
    return document;
}

// A missing attribute and an empty one both give an empty string.
QString attribute(pugi::xml_node element, const QString& name)
{
    return element.attribute(qUtf8Printable(name)).value();
}

QList<pugi::xml_node> children(pugi::xml_node parent, const char* name)
{
    const auto range = parent.children(name);
    return {range.begin(), range.end()};
}

// A file that cannot be opened lasts 0 seconds, which is how it fails the test for a sound.
double secondsOf(const QString& soundFile)
{
    const SndfileHandle sound(qUtf8Printable(soundFile));
    return sound.error() ? 0 : double(sound.frames()) / sound.samplerate();
}

testing::AssertionResult has(pugi::xml_node element, const QStringList& attributes)
{
    QStringList missing = attributes;
    // Drops the names that have a value, so that the complaint lists just the missing or empty
    // ones.
    missing.removeIf([&](const QString& name) { return !attribute(element, name).isEmpty(); });
    return holds(missing.isEmpty(), QString("<%1> has no %2").arg(element.name(), missing.join(", ")));
}

testing::AssertionResult isSound(const QString& file)
{
    return holds(secondsOf(file) > shortestSoundSeconds, file + " is not a sound");
}

testing::AssertionResult isPicture(const QString& file)
{
    // Asks for the size without decoding the whole image; an unreadable file has an invalid size,
    // which counts as empty.
    return holds(!QImageReader(file).size().isEmpty(), file + " is not a picture");
}

testing::AssertionResult isVideo(const QString& file)
{
    // The FLV signature, version 1, and the flags 4 for sound plus 1 for picture. A video lacking
    // either track is refused.
    const QByteArray headerWithSoundAndPicture = "FLV\x01\x05";
    QFile video(file);
    return holds(video.open(QIODevice::ReadOnly) &&
                     video.read(headerWithSoundAndPicture.size()) == headerWithSoundAndPicture,
                 file + " is not a video");
}

} // namespace package
