/*
 * Takes the folder from the environment and returns it unchanged once one look at its metadata
 * passes.
 */
#include "runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

std::optional<std::string> privateRuntimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (!folder || folder[0] != '/')
        return std::nullopt;
    struct stat st {};
    // Mode 0700 passes; 0750 leaves 050 and is refused.
    if (lstat(folder, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 077) != 0)
        return std::nullopt;
    return std::string(folder);
}
