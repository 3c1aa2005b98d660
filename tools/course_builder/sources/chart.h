#pragma once

#include "sources/translations.h"

namespace course {

/// A stop on the kana chart's road.
struct Step {
    enum class Kind { Basics = 0, Row = 1, Test = 2 }; // The numbers are those of kanaHome.xml.

    Kind kind;
    int number;     ///< of the basics page or the row
    QString trophy; ///< of a test
};

/// A run of steps that ends in a test.
struct ChartPart {
    Translations title;
    bool showsKatakana;
    QList<Step> steps;
};

/// The order in which the kana are learnt.
struct Chart {
    Translations name;
    Translations testTitle;
    QList<ChartPart> parts;

    QList<Step> stepsOf(Step::Kind kind) const;
};

Chart readChart(const QString& file);

} // namespace course
