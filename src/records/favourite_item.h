#pragma once

#include "toolkit/data/record.h"

namespace records {

/// A dialogue line that the learner keeps.
struct FavouriteItem {
    QString mp3;
    QString jSub;
    QString cSub;
    QString lSub;
    /// The id of its lesson.
    int studyName = 0;
    /// Its page's index × 100 + its index on that page.
    int point = 0;
    /// The text of its row, as last shown.
    QString sub;

    void fields(auto&& field)
    {
        field("mp3", mp3);
        field("jSub", jSub);
        field("cSub", cSub);
        field("lSub", lSub);
        field("studyName", studyName);
        field("point", point);
        field("sub", sub);
    }
};

} // namespace records
