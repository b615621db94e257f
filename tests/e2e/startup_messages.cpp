// Prints every startup-notification message sent on the X display, one a
// line, until it is ended; "listening" first, once it listens. A message
// comes in pieces of 20 bytes, each sender's joined up to the closing zero.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// Asks with only-if-exists 0, so the server creates the name if no client has used it yet, and
// later senders get the same atom. A failed request gives a null reply and XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

} // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // Any reply shows that the server has handled the requests before it, so the event mask is in
    // force before "listening" is printed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("listening\n");
    std::fflush(stdout);

    std::map<xcb_window_t, std::string> pending;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        // The mask drops the top bit, which the server sets on events sent by clients: 161 becomes
        // 33, a client message.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->format == 8 &&
            (message->type == begin || message->type == more)) {
            std::string& text = pending[message->window];
            // A new beginning drops what an unfinished message from the same window left behind.
            if (message->type == begin)
                text.clear();
            const char* piece = reinterpret_cast<const char*>(message->data.data8);
            const std::size_t length = strnlen(piece, 20);
            text.append(piece, length);
            // A full piece has no zero, so more follows: 45 characters come as 20, 20 and 5, while
            // 40 need a third piece holding only the zero.
            if (length < 20) {
                std::printf("%s\n", text.c_str());
                std::fflush(stdout);
                pending.erase(message->window);
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
