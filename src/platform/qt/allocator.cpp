/*
 * Sets two process-wide limits of glibc's malloc, and does nothing with another C library.
 */
#include "platform/qt/allocator.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

void tuneAllocator()
{
#ifdef __GLIBC__
    constexpr int largeBlockBytes = 256 * 1024;
    constexpr int heaps = 2;
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_ARENA_MAX, heaps);
#endif
}

} // namespace platform
