#pragma once

#include "toolkit/data/record.h"

namespace records {

/// A picture page of a lesson.
struct LessonSlide {
    QString picture;
    QString pictureServer;
    /// The picture's path below the folder of all lessons.
    QString pictureName;
    QString video;

    void fields(auto&& field)
    {
        field("picture", picture);
        field("pictureServer", pictureServer);
        field("pictureName", pictureName);
        field("video", video);
    }
};

/// A dialogue line: Japanese, romaji, translation, and the chunks that the exercises shuffle.
struct LessonLine {
    QString jSub;
    QString lSub;
    QString cSub;
    QString pSub;
    /// The sound's path below the folder of all lessons.
    QString saveUrl;
    QString mp3;
    QString mp3Server;
    QString slowMp3;

    void fields(auto&& field)
    {
        field("jSub", jSub);
        field("lSub", lSub);
        field("cSub", cSub);
        field("pSub", pSub);
        field("saveUrl", saveUrl);
        field("mp3", mp3);
        field("mp3Server", mp3Server);
        field("slowMp3", slowMp3);
    }
};

/// A word of a lesson's vocabulary.
struct LessonWord {
    QString jSub;
    QString lSub;
    QString cSub;
    QString saveUrl;
    QString mp3;
    QString mp3Server;

    void fields(auto&& field)
    {
        field("jSub", jSub);
        field("lSub", lSub);
        field("cSub", cSub);
        field("saveUrl", saveUrl);
        field("mp3", mp3);
        field("mp3Server", mp3Server);
    }
};

} // namespace records
