#include "atomic_replace.h"

#include "file_paths.h"
#include "profile.h"
#include "runtime_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace profile {

namespace {

// How long a write waits for another writer before it is refused. Writes
// take milliseconds; one that holds the lock longer hangs, and waiting for
// it would freeze the window.
constexpr std::chrono::seconds lockWait{2};

bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    return true;
}

// Takes an exclusive lock on fd, trying again while another holds it, for
// lockWait at most.
bool lockSoon(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The lock file in the private runtime folder runtime for the folder that
// folder is open on.
Descriptor lockFileFor(const std::string& runtime, int folder) {
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return Descriptor(-1);
    const std::string name =
        runtime + "/lanyx-" + std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + ".lock";
    return Descriptor(open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
}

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
    for (const auto& [name, value] : wanted) {
        const auto present = filled([&](char* buffer, std::size_t size) {
            return fgetxattr(fd, name.c_str(), buffer, size);
        });
        if (present != value && fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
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

// Gives the new file fd the owner, group, mode, access control list and
// attributes of the old file target, which old describes.
bool takeAccess(int fd, const std::string& target, const struct stat& old) {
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

} // namespace

bool mayChange(const std::string& target, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
           faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

bool folderTakesFiles(const std::string& target) {
    return faccessat(AT_FDCWD, folderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

FolderLock::FolderLock(const std::string& target, const std::string& path)
    : folder_(open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.valid())
        throw WriteRefused(path);
    // Every writer of this user locks the same file, or none may write.
    if (const auto runtime = privateRuntimeFolder()) {
        lockFile_ = lockFileFor(*runtime, folder_.get());
        if (!lockFile_.valid())
            throw WriteRefused(path);
    }
    if (!lockSoon(lockFile_.valid() ? lockFile_.get() : folder_.get()))
        throw WriteRefused(path);
}

struct stat replaceFile(const FolderLock& lock, const std::string& target, const std::string& bytes,
                        const struct stat* old, const std::string& path) {
    const std::string name = nameOf(target);
    // One fixed name suffices under the lock; a leftover of a crash is
    // removed here. A file that replaces another is its owner's alone until
    // it has taken over the old one's access.
    const std::string temporary = name + ".tmp";
    auto create = [&] {
        return openat(lock.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      old ? 0600 : 0666);
    };
    int fd = create();
    if (fd < 0 && errno == EEXIST && unlinkat(lock.fd(), temporary.c_str(), 0) == 0)
        fd = create();
    Descriptor out(fd);
    if (!out.valid())
        throw WriteRefused(path);

    struct stat st {};
    // The bytes go to the disk before the new name does, so that a power cut
    // cannot leave the name on an empty file.
    const bool written = writeAll(out.get(), bytes) &&
                         (!old || takeAccess(out.get(), target, *old)) && fsync(out.get()) == 0 &&
                         fstat(out.get(), &st) == 0;
    if (!written || renameat(lock.fd(), temporary.c_str(), lock.fd(), name.c_str()) != 0) {
        unlinkat(lock.fd(), temporary.c_str(), 0);
        throw WriteRefused(path);
    }
    // The rename lives in the folder; without this a power cut could bring
    // back the old file. The new file is in place already, so a failure
    // here is no refusal.
    fsync(lock.fd());
    return st;
}

} // namespace profile
