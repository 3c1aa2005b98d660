/*
 * Turns lesson lines into ordering exercises by cutting their text at each star.
 */
#include "exercises/exercise.h"

namespace exercises {
namespace {

constexpr int fewestSegments = 3;
constexpr int mostSegments = 15;

} // namespace

QList<Exercise> exercisesOf(const QList<records::LessonLine>& lines)
{
    QList<Exercise> run;
    for (const records::LessonLine& line : lines) {
        // "a*b" gives 2 segments and is left out; "a*b*c" gives 3 and stays.
        const QStringList segments = line.pSub.split('*');
        if (segments.size() >= fewestSegments && segments.size() <= mostSegments)
            run.append({line, segments});
    }
    return run;
}

} // namespace exercises
