/*
 * Maps a lesson's relative media paths to package, storage and server addresses, and checks and
 * stores the downloaded files.
 */
#include "lessons/store/media_address.h"

#include "lessons/store/lesson.h"
#include "toolkit/runtime.h"

#include <QDir>

namespace lessons::media_address {
namespace {
const QString packageFolder = "ClassAsset/";
const QString downloadFolder = "QRNSorvaneeJanpanese/";
} // namespace

QString local(unsigned id, const QString& path)
{
    return id == packagedLesson ? packageFolder + path
                                : toolkit::device().files.storageFolder() + downloadFolder + path;
}

QString onServer(const QString& path)
{
    return toolkit::settings().contentServer + path;
}

QString slowOf(QString address)
{
    const QString normal = "/sound/";
    const qsizetype at = address.indexOf(normal);
    // Changes only the first match, and returns an address without "/sound/" as it came.
    return at < 0 ? address : address.replace(at, normal.size(), "/slowSound/");
}

bool staysInLesson(unsigned id, const QString& path)
{
    // Cleaned first, so that "273/../274/a.mp3" counts as lesson 274 and is refused for 273.
    return QDir::cleanPath(path).startsWith(QString::number(id) + '/');
}

bool isAtHand(unsigned id, const QString& path)
{
    return id == packagedLesson ||
           (staysInLesson(id, path) && toolkit::device().files.exists(local(id, path)));
}

bool store(unsigned id, const QString& path, const QByteArray& bytes)
{
    // The id already names the folder, so section drops it: "273/sound/a.mp3" is stored as
    // "sound/a.mp3".
    return toolkit::device().files.store(downloadFolder + QString::number(id), path.section('/', 1), bytes);
}

} // namespace lessons::media_address
