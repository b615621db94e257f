#include "platform/posix/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// /run/user/<uid>, as the system's login manager makes it for every session
// of that user, when it is a folder, no link, owned by this process's user
// and closed to everyone else. $XDG_RUNTIME_DIR is not asked: a shell after
// su, a console and a cron job set it otherwise or not at all.
std::optional<std::string> userRuntimeFolder() {
    const std::string folder = "/run/user/" + std::to_string(geteuid());
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}

} // namespace platform
