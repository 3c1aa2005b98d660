#pragma once

#include "steps/workshop.h"

namespace course {

/// The files of the course, and the drawings of the picture sets that they take.
struct PlannedCourse {
    Plan plan;
    QStringList drawingsUsed; ///< relative to the picture sets' folder
};

/// Reads and checks all sources and works out the files of the course, without making any.
PlannedCourse planCourse(const Inputs& inputs, Problems& problems);

} // namespace course
