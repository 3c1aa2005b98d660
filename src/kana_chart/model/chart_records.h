#pragma once

#include "toolkit/data/record.h"

#include <QColor>

namespace kana_chart {

Q_NAMESPACE

using toolkit::Ref;

/// Locked; open; the first step of a later part, which a challenge opens; done, which is final.
enum class StepState { NoLearn, Start, Skip, HadLearn };
Q_ENUM_NS(StepState)

/// A basics page, a kana row or a chapter test.
enum class StepType { Culture, Book, Exam };
Q_ENUM_NS(StepType)

enum class PartType { Culture, Book };
Q_ENUM_NS(PartType)

/// One step of the road, with the learner's progress on it.
struct ChartStep {
    QString title;
    QString showTitle;
    QString secondTitle;
    /// The index of its part.
    unsigned classNum = 0;
    /// Its index in the whole chart.
    unsigned btnNum = 0;
    StepState btnState = StepState::NoLearn;
    unsigned bookNum = 0;
    /// Nothing for a step of an unknown type.
    std::optional<StepType> type;
    /// A basics step's file, or a row's book number.
    unsigned num = 0;
    /// A row's index, or the number of rows before a test.
    unsigned kanaNum = 0;
    /// The first row that a test covers.
    unsigned startNum = 0;
    /// A test's trophy picture.
    QString edward;
    QString webType;
    QString webClassNum;
    /// A test's best rank, from 1, the best, to 3; 0 while it has none.
    unsigned level = 0;

    void fields(auto&& field)
    {
        field("title", title);
        field("showTitle", showTitle);
        field("secondTitle", secondTitle);
        field("classNum", classNum);
        field("btnNum", btnNum);
        field("btnState", btnState);
        field("bookNum", bookNum);
        field("type", type);
        field("num", num);
        field("kanaNum", kanaNum);
        field("startNum", startNum);
        field("edward", edward);
        field("webType", webType);
        field("webClassNum", webClassNum);
        field("level", level);
    }
};

/// A short run of steps under one heading.
struct ChartPart {
    /// The chart's name.
    QString numClass;
    QString title;
    PartType type = PartType::Book;
    /// Book parts count from 1, culture parts from 0.
    unsigned num = 0;
    QList<Ref<ChartStep>> ac;
    bool taskFinish = false;

    void fields(auto&& field)
    {
        field("numClass", numClass);
        field("title", title);
        field("type", type);
        field("num", num);
        field("ac", ac);
        field("taskFinish", taskFinish);
    }
};

using Chart = QList<Ref<ChartPart>>;

/// What the tip needs to know of a part's mascot.
struct ChartMascot {
    static inline const QString type = "img";

    PartType contentType = PartType::Book;
    unsigned num = 0;
    bool taskFinish = false;
    QColor topColor;
};

} // namespace kana_chart
