#pragma once

#include <cstddef>

// Full-screen captures move several screen-sized buffers per capture (the grab, the frozen
// composite). Memory the process has never touched costs a page fault per 4 KiB page when it
// is first written, which on some virtual machines adds up to 50-100 ms per screen-sized
// buffer. This setting lets such buffers come back warm from the allocator at the next capture
// instead of fresh from the kernel.
namespace FrameMemory {

// Call once at the start of main, before the application object exists: the C library keeps
// freed large blocks in the heap for reuse instead of returning them to the kernel (large
// blocks are not given their own mappings, and the heap top is not trimmed).
void keepFrameBuffersWarm();

// Gives the pages of [data, data + bytes) their memory now, in one call where the system can
// (rather than one fault per page at the first write), for buffers about to be written in a
// hurry. The contents are unspecified afterwards.
void populate(void *data, size_t bytes);

} // namespace FrameMemory
