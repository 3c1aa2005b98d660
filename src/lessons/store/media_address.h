#pragma once

#include <QString>

/// Where a lesson's media are found. A `path` is relative: the lesson's id, then the path in its file.
namespace lessons::media_address {

/// In the package for the lesson that ships with the app, else in the storage folder.
QString local(unsigned id, const QString& path);
QString onServer(const QString& path);

/// The slow recording that goes with a line's sound.
QString slowOf(QString address);

bool staysInLesson(unsigned id, const QString& path);
bool isAtHand(unsigned id, const QString& path);

/// Puts a downloaded file in its place, whole or not at all.
bool store(unsigned id, const QString& path, const QByteArray& bytes);

} // namespace lessons::media_address
