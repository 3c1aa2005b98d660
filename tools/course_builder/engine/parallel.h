#pragma once

#include <functional>

namespace course {

/// The value of SORVANE_JOBS, or else the number of processors.
int defaultThreadCount();

/// Calls `work` for 0 to `count` - 1 on at most `threads` threads, and prints the progress under `label`.
void inParallel(const char* label, int count, int threads, const std::function<void(int)>& work);

} // namespace course
