#include "profile.h"

#include "profile_text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <tuple>
#include <unordered_map>

namespace profile {

namespace {

// What tells one version of a file from another without reading it.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// A file as this process last read or wrote it.
struct CachedFile {
    Identity identity;
    // False while a change in the same clock tick could still leave the
    // identity as it is; the bytes are then compared before they are trusted.
    bool settled = false;
    ProfileText text;
    // The file that the last write replaced, when it is not yet on disk for good.
    std::string unflushedTarget;
};

std::unordered_map<std::string, CachedFile>& cache() {
    static std::unordered_map<std::string, CachedFile> files;
    return files;
}

// A file descriptor that is closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// The identity of the file that st describes.
Identity identityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// Whether every later change of the file must get another modification time
// than st's, so that an equal identity proves the bytes unchanged. A file
// system that keeps whole seconds only is given two of them.
bool isSettled(const struct stat& st) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const timespec& modified = st.st_mtim;
    if (modified.tv_nsec == 0)
        return modified.tv_sec + 2 <= now.tv_sec;
    return modified.tv_sec < now.tv_sec ||
           (modified.tv_sec == now.tv_sec && modified.tv_nsec < now.tv_nsec);
}

// The directory part of path, without its last "/".
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The part of path after its last "/".
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// All bytes of the open file fd, or nothing when it cannot be read.
std::optional<std::string> readAll(int fd, off_t sizeHint) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(sizeHint));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return bytes;
        if (n < 0 && errno != EINTR)
            return std::nullopt;
        if (n > 0)
            bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Brings file up to date with the open file fd that st describes: parses it
// again only when it changed since the cached version. False when it cannot
// be read.
bool refresh(CachedFile& file, int fd, const struct stat& st) {
    const Identity identity = identityOf(st);
    if (identity == file.identity && file.settled)
        return true;
    const auto bytes = readAll(fd, st.st_size);
    if (!bytes)
        return false;
    if (identity != file.identity || *bytes != file.text.bytes())
        file.text = ProfileText(*bytes);
    file.identity = identity;
    file.settled = isSettled(st);
    return true;
}

// The file that path names, symbolic links followed, so that a replace
// writes through a link instead of putting a plain file in its place.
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

// An exclusive advisory lock on a directory, held while it lives. Locking the
// directory rather than the file keeps the lock valid across replaces and
// puts no lock file beside the settings.
class DirectoryLock {
public:
    DirectoryLock(const std::string& directory, const std::string& path)
        : dir_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!dir_.valid())
            throw WriteRefused(path);
        while (flock(dir_.get(), LOCK_EX) != 0)
            if (errno != EINTR)
                throw WriteRefused(path);
    }
    int fd() const { return dir_.get(); }

private:
    Descriptor dir_;
};

// Writes bytes to a new file in the locked directory and renames it over
// name, so that readers and crashes see the old file or the new one, never
// a mix. The new file keeps the permissions and, where allowed, the owner
// of old. Returns the new file's status.
struct stat replaceFile(const DirectoryLock& lock, const std::string& name, const std::string& bytes,
                     const struct stat* old, const std::string& path) {
    // One fixed name suffices under the lock; a leftover of a crash is
    // removed here.
    const std::string temporary = name + ".tmp";
    unlinkat(lock.fd(), temporary.c_str(), 0);
    Descriptor out(
        openat(lock.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!out.valid())
        throw WriteRefused(path);

    bool written = true;
    if (old) {
        // Only root can give the file back to its owner; for anyone else the
        // new file stays their own, as after any editor's save.
        std::ignore = fchown(out.get(), old->st_uid, old->st_gid);
        written = fchmod(out.get(), old->st_mode & 07777) == 0;
    }
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            written = false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    struct stat st {};
    if (!written || fstat(out.get(), &st) != 0 ||
        renameat(lock.fd(), temporary.c_str(), lock.fd(), name.c_str()) != 0) {
        unlinkat(lock.fd(), temporary.c_str(), 0);
        throw WriteRefused(path);
    }
    return st;
}

// Whether the existing file that st describes may be changed: it must be a
// plain file, have a write permission bit, and be writable by this process.
// The bit is asked for even from root, as a read-only file is read-only
// for every user.
bool mayChange(const std::string& target, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0 &&
           faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

std::optional<std::string> read(const std::string& path, const std::string& section,
                                const std::string& key) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cache().erase(path);
        return std::nullopt;
    }
    CachedFile& file = cache()[path];
    if (identityOf(st) != file.identity || !file.settled) {
        const Descriptor in(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!in.valid() || fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !refresh(file, in.get(), st)) {
            cache().erase(path);
            return std::nullopt;
        }
    }
    return file.text.value(section, key);
}

void write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value) {
    const std::string target = resolvedTarget(path);
    const DirectoryLock lock(directoryOf(target), path);
    if (faccessat(lock.fd(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        throw WriteRefused(path);

    CachedFile& file = cache()[path];
    struct stat st {};
    const Descriptor in(open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.valid()) {
        if (fstat(in.get(), &st) != 0 || !mayChange(target, st))
            throw WriteRefused(path);
        // Another process may have written since this one last looked; its
        // values must survive this write.
        if (!refresh(file, in.get(), st))
            throw WriteRefused(path);
    } else if (errno == ENOENT) {
        file.text = ProfileText();
        file.identity = {};
    } else {
        throw WriteRefused(path);
    }

    file.text.setValue(section, key, value);
    try {
        const struct stat written =
            replaceFile(lock, nameOf(target), file.text.bytes(), in.valid() ? &st : nullptr, path);
        file.identity = identityOf(written);
        file.settled = isSettled(written);
    } catch (const WriteRefused&) {
        // The cached text holds a value that never reached the file.
        file.identity = {};
        file.settled = false;
        throw;
    }
    file.unflushedTarget = target;
}

void flush(const std::string& path) {
    const auto found = cache().find(path);
    if (found == cache().end() || found->second.unflushedTarget.empty())
        return;
    const std::string target = std::move(found->second.unflushedTarget);
    found->second.unflushedTarget.clear();
    const Descriptor file(open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.valid())
        fsync(file.get());
    // The rename lives in the directory; without this a power cut could
    // bring back the old file.
    const Descriptor dir(open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        fsync(dir.get());
}

} // namespace profile
