#pragma once

#include "engine/problems.h"
#include "sources/basics_page.h"
#include "sources/chart.h"
#include "sources/kana_row.h"
#include "sources/lesson.h"

namespace course {

/// Everything that is taught, as its sources describe it.
struct Course {
    Chart chart;
    QMap<int, BasicsPage> basics;
    QMap<int, KanaRow> rows;
    QList<Lesson> lessons;

    /// A word that serves more than once is listed each time.
    QList<Utterance> utterances() const;
};

/// A source that cannot be read is left out and entered in `problems`.
Course readCourse(const QDir& content, Problems& problems);

} // namespace course
