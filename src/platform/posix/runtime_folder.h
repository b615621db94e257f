#pragma once

#include <optional>
#include <string>

namespace platform {

// The user's runtime folder, found by the user alone, whatever the
// environment says, so that every instance of one user meets in one folder:
// a folder of this process's user, closed to everyone else; nothing when
// there is no such folder. What lies in it is this user's alone. Each
// system's own.
std::optional<std::string> userRuntimeFolder();

} // namespace platform
