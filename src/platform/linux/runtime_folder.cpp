#include "platform/linux/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> userRuntimeFolder() {
    const std::string folder = "/run/user/" + std::to_string(geteuid());
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}
