#include "platform/posix/file_access.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The extended attributes of a file (its access control list among them,
// as "system.posix_acl_access"): each name with its value.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// Fills a buffer through get, which returns the size it needs when given
// none, and tries again when the size changed meanwhile. Nothing on failure.
template <typename Get> std::optional<std::string> filled(Get get) {
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string buffer(static_cast<std::size_t>(size), '\0');
        const ssize_t got = get(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            return buffer;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The attributes of the file at path; none where the file system keeps
// none. Nothing when they cannot be read.
std::optional<Attributes> attributesOf(const std::string& path) {
    const auto names = filled(
        [&](char* buffer, std::size_t size) { return llistxattr(path.c_str(), buffer, size); });
    if (!names)
        return errno == ENOTSUP ? std::optional(Attributes()) : std::nullopt;
    Attributes attributes;
    for (std::size_t at = 0; at < names->size(); at = names->find('\0', at) + 1) {
        const std::string name = names->c_str() + at;
        const auto value = filled([&](char* buffer, std::size_t size) {
            return lgetxattr(path.c_str(), name.c_str(), buffer, size);
        });
        if (!value)
            return std::nullopt;
        attributes.emplace_back(name, *value);
    }
    return attributes;
}

// Gives the open file fd exactly the attributes wanted: removes those it
// got on creation that the old file lacks (an access control list that the
// folder gives new files, say) and sets the others where they differ.
bool takeAttributes(int fd, const Attributes& wanted) {
    const auto names =
        filled([&](char* buffer, std::size_t size) { return flistxattr(fd, buffer, size); });
    if (!names)
        return errno == ENOTSUP && wanted.empty();
    for (std::size_t at = 0; at < names->size(); at = names->find('\0', at) + 1) {
        const std::string_view name = names->c_str() + at;
        const bool keep = std::any_of(wanted.begin(), wanted.end(), [&](const auto& attribute) {
            return attribute.first == name;
        });
        if (!keep && fremovexattr(fd, names->c_str() + at) != 0)
            return false;
    }
    for (const auto& attribute : wanted) {
        const char* name = attribute.first.c_str();
        const std::string& value = attribute.second;
        const auto present = filled(
            [&](char* buffer, std::size_t size) { return fgetxattr(fd, name, buffer, size); });
        if (present != value && fsetxattr(fd, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// The mode for the new file, which st describes, that keeps the old one's
// rights: the old mode, except that a group other than the old file's gets
// no more than everyone else had.
mode_t keptMode(const struct stat& st, const struct stat& old) {
    const mode_t mode = old.st_mode & 07777;
    if (st.st_gid == old.st_gid)
        return mode;
    return (mode & ~mode_t(070)) | (mode & 070 & ((mode & 07) << 3));
}

} // namespace

bool takeAccessOf(int fd, const std::string& target, const struct stat& old) {
    const auto attributes = attributesOf(target);
    if (!attributes)
        return false;
    // Only root can give the file back to its owner; anyone else keeps the
    // group where they belong to it, and owns the new file, as after any
    // editor's save.
    if (fchown(fd, old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    struct stat st {};
    // The mode comes last: a change of owner clears its set-id bits, and
    // with an access control list its group bits are the list's mask.
    return fstat(fd, &st) == 0 && takeAttributes(fd, *attributes) &&
           fchmod(fd, keptMode(st, old)) == 0;
}

} // namespace platform
