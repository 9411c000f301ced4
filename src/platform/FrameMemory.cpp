#include "platform/FrameMemory.h"

#include <malloc.h>

namespace FrameMemory {

void keepFrameBuffersWarm()
{
#if defined(__GLIBC__)
    // Blocks up to the C library's limit for this setting (32 MiB: a 1920x1080 frame is 8 MiB,
    // a 2560x1440 one 14 MiB) come from the heap and stay there once freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace FrameMemory
