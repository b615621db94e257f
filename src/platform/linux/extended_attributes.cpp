/*
 * Reads the extended attributes of a path as name and value pairs, and makes an open file carry
 * exactly such a list. Both directions read through one helper that sizes its buffer first; its
 * callers look at errno right after it fails, so no other call may come between.
 */
#include "platform/posix/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace platform {

namespace {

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
        // A value that grew from 10 to 14 bytes between the two calls gives ERANGE, and the loop
        // measures again.
        if (errno != ERANGE)
            return std::nullopt;
    }
}

} // namespace

std::optional<Attributes> attributesOf(const std::string& path) {
    const auto names = filled(
        [&](char* buffer, std::size_t size) { return llistxattr(path.c_str(), buffer, size); });
    // A file system without extended attributes counts as a file that has none, not as a failure.
    if (!names)
        return errno == ENOTSUP ? std::optional(Attributes()) : std::nullopt;
    Attributes attributes;
    // Each name ends with a zero byte: for "user.a" and "user.b" at goes 0, 7, 14, and 14 is the
    // size.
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
        // The names are a copy taken beforehand, so removing one does not disturb the walk. A
        // failure here or below leaves earlier changes in place.
        if (!keep && fremovexattr(fd, names->c_str() + at) != 0)
            return false;
    }
    for (const auto& attribute : wanted) {
        const char* name = attribute.first.c_str();
        const std::string& value = attribute.second;
        const auto present = filled(
            [&](char* buffer, std::size_t size) { return fgetxattr(fd, name, buffer, size); });
        // A missing attribute reads as nothing, which differs even from an empty value, so it is
        // set; an equal one is not written again.
        if (present != value && fsetxattr(fd, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

} // namespace platform
