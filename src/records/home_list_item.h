#pragma once

#include "toolkit/data/record.h"

namespace records {

/// An entry nested in a tile of the course list.
struct NavigatorClass {
    QString type;
    /// Its place in the run of consecutive entries of its type.
    int num = 0;
    QString source;
    QString text;
    QString title;

    void fields(auto&& field)
    {
        field("type", type);
        field("num", num);
        field("source", source);
        field("text", text);
        field("title", title);
    }
};

/// One tile of the course list.
struct HomeListItem {
    QString source;
    QString text;
    QString cnTitle;
    QString trcnTitle;
    QString enTitle;
    QString koTitle;
    QString frTitle;
    QString idnTitle;
    /// "1" for a lesson; "0" or empty for the kana chart.
    QString type;
    /// A lesson's place among the lessons.
    int num = 0;
    QList<NavigatorClass> ac;
    /// The title in the language in which the tile was last shown.
    QString title;
    /// The share of the lesson's media that has arrived; absent until its first download.
    std::optional<double> loadRate;

    void fields(auto&& field)
    {
        field("source", source);
        field("text", text);
        field("cnTitle", cnTitle);
        field("trcnTitle", trcnTitle);
        field("enTitle", enTitle);
        field("koTitle", koTitle);
        field("frTitle", frTitle);
        field("idnTitle", idnTitle);
        field("type", type);
        field("num", num);
        field("ac", ac);
        field("title", title);
        field("loadRate", loadRate);
    }
};

} // namespace records
