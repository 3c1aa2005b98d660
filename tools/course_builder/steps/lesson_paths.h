#pragma once

#include "sources/lesson.h"

/// Where a lesson's media lie. Pages count from 0, and the paths that begin with "/" follow `mediaFolder`.
namespace course {

inline const QString wordFolder = "/Word";

/// In the package for the first lesson and on the server for the others.
QString mediaFolder(const Lesson& lesson);

QString pagePicturePath(const Lesson& lesson, qsizetype page);
QString linePath(const Phrase& line);
QString slowLinePath(const Phrase& line);
QString wordPath(qsizetype word); ///< after `wordFolder`

QString tilePath(const Lesson& lesson);
QString videoName(const Lesson& lesson, qsizetype page);

} // namespace course
