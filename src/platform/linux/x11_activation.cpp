#include "platform/linux/x11_activation.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Whether the window manager on root takes requests to activate a window.
bool managerActivates(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow) {
    const auto reply = ownedReply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, x11Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                         0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, end, activeWindow) != end;
}

} // namespace

void requestActivation(xcb_connection_t* connection, xcb_window_t window, ActivationAsker asker,
                       xcb_timestamp_t time) {
    const xcb_window_t root = rootWindowOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    const xcb_atom_t activeWindow = x11Atom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow != XCB_ATOM_NONE && managerActivates(connection, root, activeWindow)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = activeWindow;
        request.data.data32[0] = static_cast<std::uint32_t>(asker);
        request.data.data32[1] = time;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    } else {
        // The server refuses a time older than the last change of focus,
        // and without a manager nobody else weighs the request.
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}

void withdrawAttentionCall(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_window_t root = rootWindowOf(connection, window);
    if (root == XCB_WINDOW_NONE)
        return;
    constexpr std::uint32_t removeState = 0;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x11Atom(connection, "_NET_WM_STATE");
    request.data.data32[0] = removeState;
    request.data.data32[1] = x11Atom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
    request.data.data32[3] = static_cast<std::uint32_t>(ActivationAsker::Program);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

void sendStartupMessage(xcb_connection_t* connection, xcb_window_t root, std::string_view message) {
    xcb_client_message_event_t piece{};
    piece.response_type = XCB_CLIENT_MESSAGE;
    piece.format = 8;
    piece.window = root;
    piece.type = x11Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = x11Atom(connection, "_NET_STARTUP_INFO");
    // The closing zero byte belongs to the message.
    const std::size_t length = message.size() + 1;
    for (std::size_t sent = 0; sent < length; sent += 20) {
        std::memset(piece.data.data8, 0, 20);
        message.substr(std::min(sent, message.size()), 20)
            .copy(reinterpret_cast<char*>(piece.data.data8), 20);
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&piece));
        piece.type = more;
    }
    xcb_flush(connection);
}

// Qt's connection hands every event to Qt; a connection of its own waits
// for the one event that carries the time: the change of a property of a
// window that nobody sees.
std::optional<std::uint32_t> x11ServerTime() {
    int screenNumber = 0;
    xcb_connection_t* separate = xcb_connect(nullptr, &screenNumber);
    std::optional<std::uint32_t> time;
    if (!xcb_connection_has_error(separate)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(separate));
        for (int n = 0; n < screenNumber && screens.rem; ++n)
            xcb_screen_next(&screens);
        const xcb_window_t window = xcb_generate_id(separate);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(separate, 0, window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        xcb_change_property(separate, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(separate);
        while (!time) {
            const auto event = ownedReply(xcb_wait_for_event(separate));
            if (!event)
                break;
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                time = reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
        }
    }
    xcb_disconnect(separate);
    return time;
}

} // namespace platform
