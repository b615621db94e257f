#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Startup notification, by which a desktop hands the user's click over to
// the program that the click started: the program gets an id in
// DESKTOP_STARTUP_ID and tells the desktop when its window stands.
namespace platform {

// Whether id may be passed on and sent as it is: one to two hundred
// printable characters without spaces, quotes or backslashes, which a
// message would have to escape.
bool isPlainStartupId(std::string_view id);

// The time of the user's click that id carries after "_TIME", by the
// desktops' convention; none when it carries none.
std::optional<std::uint32_t> startupClickTime(std::string_view id);

// The id of a start that process pid makes on a click at time.
std::string startupIdForClick(long pid, std::uint32_t time);

// The message that tells the desktop that the start of id is complete.
std::string startupCompleteMessage(std::string_view id);

// The environment entries (NAME=value) with id as DESKTOP_STARTUP_ID in
// place of any there, and without an XDG_ACTIVATION_TOKEN, which belongs to
// the start of the program that got it.
std::vector<std::string> environmentWithStartupId(const std::vector<std::string>& environment,
                                                  std::string_view id);

} // namespace platform
