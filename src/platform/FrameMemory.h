#pragma once

#include <QSize>

// Full-screen captures move several screen-sized buffers per capture (the grab, the frozen
// composite, the windows' backing stores). Memory the process has never touched costs a page
// fault per 4 KiB page when it is first written, which on some virtual machines adds up to
// 50-100 ms per screen-sized buffer. These settings let such buffers come back warm from the
// allocator at the next capture instead of fresh from the kernel.
namespace FrameMemory {

// Call once at the start of main, before the application object exists:
// - the C library keeps freed large blocks in the heap for reuse instead of returning them to
//   the kernel (large blocks are not given their own mappings, and the heap top is not trimmed);
// - Qt's X11 backing stores use plain image transfers instead of a fresh shared-memory segment
//   per window (a segment is new memory on both sides of the connection every time a
//   full-screen window is created). Left alone when the user set QT_XCB_NO_MITSHM already.
void keepFrameBuffersWarm();

// Sends one image of `size` device pixels over the application's own display connection, into
// a scratch pixmap that is dropped again, the way a full-screen window's repaint reaches the
// server. The X server keeps its buffers for such transfers once it has needed them, so the
// first capture does not pay for them. Blocks while the server reads: call it off the GUI
// thread. Does nothing without an X11 display.
void warmDisplayTransfer(const QSize &size);

} // namespace FrameMemory
