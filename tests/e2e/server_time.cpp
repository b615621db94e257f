// Prints the X server's time now, as a desktop stamps a user's click: the
// time of a property change on a window that nobody sees.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection);
    bool printed = false;
    while (!printed) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (!event)
            break;
        printed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (printed)
            std::printf("%u\n", reinterpret_cast<xcb_property_notify_event_t*>(event)->time);
        std::free(event);
    }
    xcb_disconnect(connection);
    return printed ? 0 : 1;
}
