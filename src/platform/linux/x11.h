#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

// The little of X11 that the program does itself, on the connection that
// Qt has opened.
namespace x11 {

// Qt's connection to the X server; null on any other platform.
xcb_connection_t* connection();

// A reply of xcb, freed with its owner.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// The atom of name; none when the server gives none.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name);

// The root window of the screen that window is on; none when the window is
// gone.
xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window);

// The 32-bit value of property on window, when it holds one of type.
std::optional<std::uint32_t> readValue(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t property, xcb_atom_t type);

} // namespace x11
