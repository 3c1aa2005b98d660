/*
 * Makes the video of a page from one picture and its recorded lines. The soundtrack grows in
 * memory while a captioned still for each line goes into a scratch folder, and ffmpeg joins the
 * two. The length of each still is taken from the samples just added, which keeps picture and
 * sound in step.
 */
#include "video/page_video.h"

#include "audio/sound_file.h"
#include "engine/files.h"
#include "engine/program.h"

#include <QTemporaryDir>

namespace course {
namespace {

using namespace std::chrono_literals;

constexpr Seconds pauseBeforeLine = 400ms;
constexpr Seconds pauseAfterLine = 600ms;
constexpr QSize frameSize(640, 480);

/// A still picture needs few frames, but seeking needs a key frame every second.
constexpr auto encoding = "-vf fps=6 -pix_fmt yuv420p -c:v flv1 -q:v 4 -g 6 -threads 1 "
                          "-c:a libmp3lame -b:a 48k -compression_level 7 -flvflags add_keyframe_index";

// A recording of 2 seconds takes up 3 in the soundtrack, 0.4 before it and 0.6 after.
void appendLine(Samples& soundtrack, const QString& recording)
{
    const Samples line = readSound(recording);
    appendSilence(soundtrack, pauseBeforeLine);
    soundtrack.insert(soundtrack.end(), line.begin(), line.end());
    appendSilence(soundtrack, pauseAfterLine);
}

QByteArray rawBytesOf(const Samples& sound)
{
    return {reinterpret_cast<const char*>(sound.data()), qsizetype(sound.size() * sizeof(float))};
}

QByteArray encode(const QTemporaryDir& scratch, const QString& playlist, const Samples& soundtrack)
{
    // The list names its stills without a folder, and ffmpeg looks for them beside the list, so
    // both must lie in the scratch folder.
    writeFile(scratch.filePath("stills.txt"), playlist.toUtf8());
    const QStringList quiet{"-v", "error", "-filter_threads", "1"};
    const QStringList stills{"-f", "concat", "-i", scratch.filePath("stills.txt")};
    // Raw samples have no header, so their format and rate must be given, ahead of the "-i" they
    // apply to.
    const QStringList sound{"-f", "f32le", "-ar", QString::number(sampleRate), "-i", "pipe:"};
    const QStringList output = QString(encoding).split(' ') << scratch.filePath("video.flv");
    runProgram("ffmpeg", quiet + stills + sound + output, rawBytesOf(soundtrack));
    // The last argument is the path of the video, which must be read before the caller's scratch
    // folder is deleted.
    return readFile(output.last());
}

} // namespace

// Expects at least one shot, since the last still is named once more at the end of the list.
QByteArray pageVideo(const QImage& picture, const QList<Shot>& shots)
{
    const QTemporaryDir scratch;
    Samples soundtrack;
    QString playlist;
    QString still;
    for (const Shot& shot : shots) {
        const std::size_t start = soundtrack.size();
        appendLine(soundtrack, shot.recording);
        // The first sample's index makes a unique name, as the pauses alone lengthen the
        // soundtrack with every line.
        still = QString("%1.bmp").arg(start);
        // The caption is drawn before scaling and so shrinks or grows with the picture. The
        // proportions are kept: 1600 by 900 becomes 640 by 360.
        withCaption(picture, shot.caption)
            .scaled(frameSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .save(scratch.filePath(still));
        const Seconds length = timeOf(soundtrack.size() - start);
        playlist += QString("file %1\nduration %2\n").arg(still).arg(length.count());
    }
    // The duration of the last entry counts only when another follows it.
    return encode(scratch, playlist + "file " + still + '\n', soundtrack);
}

} // namespace course
