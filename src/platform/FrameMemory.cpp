#include "platform/FrameMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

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

void populate(void *data, size_t bytes)
{
    if (!data || bytes == 0)
        return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    auto *bytesPtr = static_cast<volatile unsigned char *>(data);
#ifdef MADV_POPULATE_WRITE
    // The whole pages inside the block in one call; the partial pages at its ends are touched.
    const uintptr_t begin = (uintptr_t(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(data) + bytes) & ~(page - 1);
    if (end > begin && madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE) == 0) {
        bytesPtr[0] = 0;
        bytesPtr[bytes - 1] = 0;
        return;
    }
#endif
    // Older kernels: one write per page.
    for (size_t i = 0; i < bytes; i += page)
        bytesPtr[i] = 0;
    bytesPtr[bytes - 1] = 0;
}

} // namespace FrameMemory
