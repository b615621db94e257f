#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QWindow;

// Each system's part of bringing a window forward on the user's behalf.
namespace platform {

// The time of a user's action as the system's window activation carries
// it; nothing stands for "now" where the system has no such time.
using UserActionTime = std::optional<std::uint32_t>;

// Tells the desktop that the starts with startupIds, which showed no window
// of their own, are over; the time of the latest click among them.
UserActionTime completeStarts(QWindow& window, const std::vector<std::string>& startupIds);

// The time now, standing for that of the key or click the program acts on.
UserActionTime userActionTimeNow();

// Asks for window to get the keyboard as of the user's action at time, once
// it stands where afterFirstShowing; false where the system cannot be asked
// so and Qt's own activation is all there is.
bool activateForUser(QWindow& window, UserActionTime time, bool afterFirstShowing);

} // namespace platform
