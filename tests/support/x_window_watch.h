#pragma once

// Watching windows on an X display, for the programs that watch the bar
// appear and paint: the connection, a window's name, and whether it shows
// more than one colour.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace x_window_watch {

// A connection to the display, whose server has the DAMAGE extension and
// tells of every window mapped or unmapped on the root from now on;
// nullptr, after a line on the error output, where there is none.
inline xcb_connection_t* watchRoot() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return nullptr;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return nullptr;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    // A round trip: the server watches the root before anything else happens.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return connection;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

inline std::string windowName(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        owned(xcb_get_property_reply(connection,
                                     xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                                      XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                     nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

// Whether the part of the window on the screen shows more than one colour:
// a painted bar does, a cleared background does not. The server gives no
// image of what lies beyond the screen's edge.
inline bool showsMoreThanOneColour(xcb_connection_t* connection, const xcb_screen_t& screen,
                                   xcb_window_t window) {
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto place = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, screen.root, 0, 0), nullptr));
    if (!geometry || !place)
        return false;
    const int left = std::max(0, -place->dst_x);
    const int top = std::max(0, -place->dst_y);
    const int right = std::min<int>(geometry->width, screen.width_in_pixels - place->dst_x);
    const int bottom = std::min<int>(geometry->height, screen.height_in_pixels - place->dst_y);
    if (right <= left || bottom <= top)
        return false;
    const auto image =
        owned(xcb_get_image_reply(connection,
                                  xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left,
                                                top, right - left, bottom - top, ~0u),
                                  nullptr));
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    for (int i = 1; i < count; ++i)
        if ((pixels[i] & 0xFFFFFF) != (pixels[0] & 0xFFFFFF))
            return true;
    return false;
}

} // namespace x_window_watch
