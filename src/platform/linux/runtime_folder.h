#pragma once

#include <optional>
#include <string>

// The user's runtime folder, found by the user alone: /run/user/<uid>, as
// the system's login manager makes it for every session of that user, when
// it is a folder, no link, owned by this process's user and closed to
// everyone else. $XDG_RUNTIME_DIR is not asked: a shell after su, a console
// and a cron job set it otherwise or not at all, and every instance of one
// user must meet in one folder. Nothing when there is no such folder. What
// lies in it is this user's alone.
std::optional<std::string> userRuntimeFolder();
