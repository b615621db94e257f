#include "platform/taskbar_states.h"

#include "platform/linux/x11.h"

#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The states of window as they stand in its _NET_WM_STATE.
std::vector<xcb_atom_t> statesOf(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    const auto reply = platform::ownedReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
        return {};
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

// Adds both states to the window that is about to be mapped. A window
// manager reads the states when it takes a window on, and Qt keeps those it
// finds when it sets its own.
void addSkipStates(xcb_window_t window) {
    xcb_connection_t* connection = platform::x11Connection();
    if (!connection)
        return;
    const xcb_atom_t property = platform::x11Atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = statesOf(connection, window, property);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = platform::x11Atom(connection, name);
        if (std::find(states.begin(), states.end(), skip) == states.end())
            states.push_back(skip);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

} // namespace

void markOffTaskbar(QWindow& window) {
    addSkipStates(static_cast<xcb_window_t>(window.winId()));
}

} // namespace platform
