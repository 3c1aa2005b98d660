/*
 * Lets one ffmpeg run write a slowed WAV of each recording to a scratch folder, then encodes them
 * as MP3s in the order of the recordings.
 */
#include "audio/slow_speech.h"

#include "audio/sound_file.h"
#include "engine/program.h"

#include <QTemporaryDir>

namespace course {
namespace {

constexpr auto slowTempo = "atempo=0.7";

} // namespace

QByteArrayList slowedDown(const QStringList& recordings)
{
    const QTemporaryDir scratch;
    QStringList inputs{"-v", "error", "-filter_threads", "1"};
    QStringList outputs;
    QStringList results;
    for (const QString& recording : recordings) {
        const QString index = QString::number(results.size());
        results << scratch.filePath(index + ".wav");
        inputs << "-i" << recording;
        // ffmpeg applies these options to the next output named, so the file comes last; "0:a" is
        // the sound of the first input.
        outputs << "-map" << index + ":a"
                << "-filter:a" << slowTempo << results.last();
    }
    runProgram("ffmpeg", inputs + outputs);

    QByteArrayList mp3s;
    for (const QString& result : results)
        mp3s << encodeMp3(readSound(result));
    return mp3s;
}

} // namespace course
