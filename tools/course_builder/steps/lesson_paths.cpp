/*
 * Names the media of a lesson, for the documents that refer to them and the steps that plan them
 * alike. Callers count pages and words from 0, while the names count from 1.
 */
#include "steps/lesson_paths.h"

#include "steps/workshop.h"

namespace course {
namespace {

QString pageName(const Lesson& lesson, qsizetype page)
{
    return twoDigits(lesson.number) + '-' + twoDigits(page + 1);
}

} // namespace

QString mediaFolder(const Lesson& lesson)
{
    // The number picks the root and the id names the folder: lesson 1 with id 57 lies in
    // "content/ClassAsset/57", lesson 2 with id 58 in "server/newClass/58".
    return (lesson.number == 1 ? inPackage + "ClassAsset/" : onServer) + QString::number(lesson.id);
}

QString pagePicturePath(const Lesson& lesson, qsizetype page)
{
    return "/slideShow/image/" + pageName(lesson, page) + ".jpg";
}

QString linePath(const Phrase& line)
{
    return "/slideShow/sound/" + line.speech.fileName();
}

QString slowLinePath(const Phrase& line)
{
    return "/slideShow/slowSound/" + line.speech.fileName();
}

QString wordPath(qsizetype word)
{
    return QString("/%1.mp3").arg(word + 1);
}

QString tilePath(const Lesson& lesson)
{
    return QString("Picture/%1.jpg").arg(lesson.number);
}

QString videoName(const Lesson& lesson, qsizetype page)
{
    return pageName(lesson, page) + ".flv";
}

} // namespace course
