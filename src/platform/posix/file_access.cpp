#include "platform/posix/file_access.h"

#include "platform/posix/extended_attributes.h"

#include <unistd.h>

#include <tuple>

namespace platform {

namespace {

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
