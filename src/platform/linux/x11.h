#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

// The little of X11 that the program does itself, on the connection that
// Qt has opened.
namespace platform {

// Qt's connection to the X server; null on any other platform.
xcb_connection_t* x11Connection();

// A reply of xcb, freed with its owner.
template <typename Reply> using OwnedReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> OwnedReply<Reply> ownedReply(Reply* reply) {
    return OwnedReply<Reply>(reply, &std::free);
}

// The atom of name; none when the server gives none.
xcb_atom_t x11Atom(xcb_connection_t* connection, std::string_view name);

// The root window of the screen that window is on; none when the window is
// gone.
xcb_window_t rootWindowOf(xcb_connection_t* connection, xcb_window_t window);

// The 32-bit value of property on window, when it holds one of type.
std::optional<std::uint32_t> readWindowValue(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t property, xcb_atom_t type);

} // namespace platform
