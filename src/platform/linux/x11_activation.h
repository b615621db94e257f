#pragma once

#include "platform/linux/x11.h"

#include <optional>
#include <string_view>

namespace platform {

// Who asks for a window to be activated, as the window manager weighs it: a
// program for its own window, or a pager, on behalf of the user.
enum class ActivationAsker : std::uint32_t { Program = 1, Pager = 2 };

// Asks the window manager to give window the keyboard, as asker and in
// answer to the user's action at time (XCB_CURRENT_TIME: now); gives it the
// keyboard directly where no manager takes such requests.
void requestActivation(xcb_connection_t* connection, xcb_window_t window, ActivationAsker asker,
                       xcb_timestamp_t time);

// Asks the window manager to take back its mark of window as wanting
// attention (_NET_WM_STATE_DEMANDS_ATTENTION).
void withdrawAttentionCall(xcb_connection_t* connection, xcb_window_t window);

// The X server's time now; none when the server cannot be reached.
std::optional<std::uint32_t> x11ServerTime();

// Sends message to the desktop's startup notification on root, in the
// pieces of 20 bytes that it takes.
void sendStartupMessage(xcb_connection_t* connection, xcb_window_t root, std::string_view message);

} // namespace platform
