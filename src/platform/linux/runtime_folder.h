#pragma once

#include <optional>
#include <string>

// The user's runtime folder, $XDG_RUNTIME_DIR, when no other user can reach
// into it: an absolute path to a folder, no link, owned by this process's
// user and closed to everyone else. Nothing otherwise, also when it is not
// set. What lies in it is this user's alone.
std::optional<std::string> privateRuntimeFolder();
