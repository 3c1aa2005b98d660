#pragma once

#include "steps/workshop.h"

namespace course {

/// Reads and checks all sources and works out the files of the course, without making any.
Plan planCourse(const Inputs& inputs, Problems& problems);

} // namespace course
