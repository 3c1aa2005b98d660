#pragma once

#include <QStringList>

namespace course {

/// A mother language, and how much of the course is written for it.
struct Language {
    QString code;
    QString folder;
    bool hasBasics;
    bool hasLessons;

    bool isChinese() const { return code.contains("cn"); }
};

const QList<Language>& allLanguages();
QList<Language> basicsLanguages();
QList<Language> lessonLanguages();
QList<Language> chineseLanguages();
QList<Language> writtenTipLanguages();

} // namespace course
