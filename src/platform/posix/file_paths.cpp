/*
 * Cuts paths at their last slash as plain text, and follows symbolic links one lstat and readlink
 * at a time.
 */
#include "platform/posix/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace platform {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> resolvedTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char link[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), link, sizeof link);
        // readlink cuts a long target without an error, so a full buffer counts as unreadable.
        if (length < 0 || static_cast<std::size_t>(length) == sizeof link)
            return std::nullopt;
        const std::string target(link, static_cast<std::size_t>(length));
        // A relative target starts at the link's folder: /a/b pointing to c gives /a/c.
        current = target.starts_with('/') ? target : folderOf(current) + target;
    }
    return std::nullopt;
}

} // namespace platform
