#include "bring_to_front.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace platform {

namespace {

// A reply of xcb, freed with its owner.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The atom of name; none when the server gives none.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager on root takes requests to activate a window.
bool managerActivates(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t activeWindow) {
    const auto reply = own(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                         4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, end, activeWindow) != end;
}

// Gives window the keyboard on an X11 display; false on any other.
//
// Qt asks with the time of the last event it saw, and the X server and
// window managers refuse a request older than the last change of focus,
// which a request from another program is bound to be. The user did ask,
// by starting the program again, so the request goes with the current time.
bool activateOnX11(WId window) {
    const auto* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!display)
        return false;
    xcb_connection_t* connection = display->connection();
    const auto id = static_cast<xcb_window_t>(window);
    const auto tree =
        own(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree)
        return false;
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (activeWindow != XCB_ATOM_NONE && managerActivates(connection, tree->root, activeWindow)) {
        // Sent as a pager sends it: the user chose the window outside of it.
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = activeWindow;
        request.data.data32[0] = 2;
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, tree->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
    return true;
}

} // namespace

void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (!activateOnX11(window.winId()))
        window.activateWindow();
}

} // namespace platform
