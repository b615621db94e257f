#include "profile.h"

#include "profile_text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace profile {

namespace {

// What tells one version of a file from another without reading it.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    // False for a file never seen, or one whose cached text is not on disk.
    bool known() const { return size >= 0; }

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
    // Whether the cached version is this process's own last write.
    bool ownWrite = false;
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
std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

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

// Whether file is the version of the file on disk that st describes.
bool isCurrent(const CachedFile& file, const struct stat& st) {
    return file.settled && identityOf(st) == file.identity;
}

// The same for a writer that holds the lock. Every other instance replaces
// the file by a new one, so an unchanged identity of this process's own last
// write proves it current. Only another program's save of the same size in
// the same clock tick could hide behind it, and such a program ignores the
// lock anyway.
bool isCurrentUnderLock(const CachedFile& file, const struct stat& st) {
    return isCurrent(file, st) || (file.ownWrite && identityOf(st) == file.identity);
}

// Takes the open file fd that st describes into file, parsing it again
// unless its bytes are the cached ones. False when it cannot be read.
bool reload(CachedFile& file, int fd, const struct stat& st) {
    auto bytes = readAll(fd, st.st_size);
    if (!bytes)
        return false;
    if (*bytes != file.text.bytes())
        file.text = ProfileText(std::move(*bytes));
    file.identity = identityOf(st);
    file.settled = isSettled(st);
    file.ownWrite = false;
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

// Puts the file temporary in the place of the file name, both in the
// directory dir, in one step. Where name exists, the two swap names and the
// old file is removed then: a plain rename over it makes the file system
// write the new file out at once, and the next replace wait for that, at
// every single write.
bool putInPlace(int dir, const std::string& temporary, const std::string& name, bool replacing) {
    if (replacing && renameat2(dir, temporary.c_str(), dir, name.c_str(), RENAME_EXCHANGE) == 0) {
        unlinkat(dir, temporary.c_str(), 0);
        return true;
    }
    return renameat(dir, temporary.c_str(), dir, name.c_str()) == 0;
}

// Writes bytes to a new file in the locked directory and puts it in the
// place of name, so that readers and crashes see the old file or the new one,
// never a mix. The new file keeps the permissions and, where allowed, the owner
// of old. Returns the new file's status.
struct stat replaceFile(const DirectoryLock& lock, const std::string& name,
                        const std::string& bytes, const struct stat* old, const std::string& path) {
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

    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            written = false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    struct stat st {};
    written = written && fstat(out.get(), &st) == 0;
    if (written && old && (st.st_uid != old->st_uid || st.st_gid != old->st_gid)) {
        // Only root can give the file back to its owner; for anyone else the
        // new file stays their own, as after any editor's save.
        std::ignore = fchown(out.get(), old->st_uid, old->st_gid);
    }
    if (written && old && (st.st_mode & 07777) != (old->st_mode & 07777))
        written = fchmod(out.get(), old->st_mode & 07777) == 0;
    if (!written || !putInPlace(lock.fd(), temporary, name, old != nullptr)) {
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
                                const std::string& key, Source source) {
    if (source == Source::Remembered) {
        const auto found = cache().find(path);
        if (found != cache().end() && found->second.identity.known())
            return found->second.text.value(section, key);
    }
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cache().erase(path);
        return std::nullopt;
    }
    CachedFile& file = cache()[path];
    if (!isCurrent(file, st)) {
        const Descriptor in(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!in.valid() || fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !reload(file, in.get(), st)) {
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

    CachedFile& file = cache()[path];
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        throw WriteRefused(path);
    if (exists && !mayChange(target, st))
        throw WriteRefused(path);
    if (!exists) {
        file.text = ProfileText();
        file.identity = {};
    } else if (!isCurrentUnderLock(file, st)) {
        // Another process may have written since this one last looked; its
        // values must survive this write.
        const Descriptor in(open(target.c_str(), O_RDONLY | O_CLOEXEC));
        if (!in.valid() || fstat(in.get(), &st) != 0 || !reload(file, in.get(), st))
            throw WriteRefused(path);
    }

    file.text.setValue(section, key, value);
    try {
        const struct stat written =
            replaceFile(lock, nameOf(target), file.text.bytes(), exists ? &st : nullptr, path);
        file.identity = identityOf(written);
        file.settled = isSettled(written);
        file.ownWrite = true;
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
