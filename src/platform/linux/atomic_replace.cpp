#include "atomic_replace.h"

#include "profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <tuple>

namespace profile {

namespace {

// The directory part of path, without its last "/".
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The part of path after its last "/".
std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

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

} // namespace

std::string resolvedTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char link[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), link, sizeof link);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof link)
            throw WriteRefused(path);
        const std::string target(link, static_cast<std::size_t>(length));
        current = target.starts_with('/') ? target : directoryOf(current) + "/" + target;
    }
    throw WriteRefused(path);
}

bool mayChange(const std::string& target, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
           faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

bool folderTakesFiles(const std::string& target) {
    return faccessat(AT_FDCWD, directoryOf(target).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

FolderLock::FolderLock(const std::string& target, const std::string& path)
    : folder_(open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.valid())
        throw WriteRefused(path);
    while (flock(folder_.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            throw WriteRefused(path);
}

struct stat replaceFile(const FolderLock& lock, const std::string& target, const std::string& bytes,
                        const struct stat* old, const std::string& path) {
    const std::string name = nameOf(target);
    // One fixed name suffices under the lock; a leftover of a crash is
    // removed here.
    const std::string temporary = name + ".tmp";
    auto create = [&] {
        return openat(lock.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    };
    int fd = create();
    if (fd < 0 && errno == EEXIST && unlinkat(lock.fd(), temporary.c_str(), 0) == 0)
        fd = create();
    Descriptor out(fd);
    if (!out.valid())
        throw WriteRefused(path);

    struct stat st {};
    bool written = writeAll(out.get(), bytes) && fstat(out.get(), &st) == 0;
    if (written && old && (st.st_uid != old->st_uid || st.st_gid != old->st_gid)) {
        // Only root can give the file back to its owner; for anyone else the
        // new file stays their own, as after any editor's save.
        std::ignore = fchown(out.get(), old->st_uid, old->st_gid);
    }
    if (written && old && (st.st_mode & 07777) != (old->st_mode & 07777))
        written = fchmod(out.get(), old->st_mode & 07777) == 0;
    // The bytes go to the disk before the new name does, so that a power cut
    // cannot leave the name on an empty file.
    written = written && fsync(out.get()) == 0;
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
