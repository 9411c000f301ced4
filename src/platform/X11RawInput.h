#pragma once

// XInput 2 raw events on the root window, shared by the X11 layers that watch the whole
// desktop's keys and buttons. Only for .cpp files of this folder.

#include <cstdint>

#include <xcb/xcb.h>

// The XInput major opcode of the connection when the server offers XInput 2; 0 otherwise.
// `missing` (may be null) receives which part is missing, for the caller's log.
uint8_t xinput2Opcode(xcb_connection_t *connection, const char **missing);

// Selects the raw events `bits` (XCB_INPUT_XI_EVENT_MASK_*) of every master device on
// `root`; 0 deselects. The error code of a refused request, 0 on success.
int selectRawEvents(xcb_connection_t *connection, xcb_window_t root, uint32_t bits);
