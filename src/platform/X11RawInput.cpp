#include "platform/X11RawInput.h"

#include <cstdlib>

#include <xcb/xinput.h>

uint8_t xinput2Opcode(xcb_connection_t *connection, const char **missing)
{
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(connection, &xcb_input_id);
    if (!ext || !ext->present) {
        if (missing)
            *missing = "XInput extension missing";
        return 0;
    }
    xcb_input_xi_query_version_reply_t *version =
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr);
    const bool ok = version && version->major_version >= 2;
    std::free(version);
    if (!ok) {
        if (missing)
            *missing = "XInput 2 not available";
        return 0;
    }
    return ext->major_opcode;
}

int selectRawEvents(xcb_connection_t *connection, xcb_window_t root, uint32_t bits)
{
    struct
    {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask;
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = bits;
    xcb_generic_error_t *error =
        xcb_request_check(connection, xcb_input_xi_select_events_checked(connection, root, 1, &mask.head));
    const int code = error ? error->error_code : 0;
    std::free(error);
    return code;
}
