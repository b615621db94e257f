#include "settings/profile.h"

#include "atomic_replace.h"
#include "descriptor.h"
#include "file_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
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
    std::shared_ptr<const ProfileText> text = std::make_shared<const ProfileText>();
};

std::unordered_map<std::string, CachedFile>& cache() {
    static std::unordered_map<std::string, CachedFile> files;
    return files;
}

const std::shared_ptr<const ProfileText>& emptyText() {
    static const auto empty = std::make_shared<const ProfileText>();
    return empty;
}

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

// Takes the file at path into file, parsing it again unless its bytes are
// the cached ones. Updates st to the version read; false when it cannot be
// read or is no plain file.
bool reload(CachedFile& file, const std::string& path, struct stat& st) {
    const Descriptor in(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid() || fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    auto bytes = readAll(in.get(), st.st_size);
    if (!bytes)
        return false;
    if (*bytes != file.text->fileBytes())
        file.text = std::make_shared<const ProfileText>(std::move(*bytes));
    file.identity = identityOf(st);
    file.settled = isSettled(st);
    file.ownWrite = false;
    return true;
}

// The file that a write to path changes.
std::string writeTarget(const std::string& path) {
    auto target = resolvedTarget(path);
    if (!target)
        throw WriteRefused(path);
    return std::move(*target);
}

} // namespace

std::shared_ptr<const ProfileText> current(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cache().erase(path);
        return emptyText();
    }
    CachedFile& file = cache()[path];
    if (!isCurrent(file, st) && !reload(file, path, st)) {
        cache().erase(path);
        return emptyText();
    }
    return file.text;
}

void checkWritable(const std::string& path) {
    const std::string target = writeTarget(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if ((exists && !mayChange(target, st)) || (!exists && errno != ENOENT) ||
        !folderTakesFiles(target))
        throw WriteRefused(path);
}

void commit(const std::string& path, const Changes& changes, IfChanged ifChanged) {
    if (changes.empty())
        return;
    const std::string target = writeTarget(path);
    const FolderLock lock(target, path);

    CachedFile& file = cache()[path];
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if ((exists && !mayChange(target, st)) || (!exists && errno != ENOENT))
        throw WriteRefused(path);
    // Another instance may have written since this one last looked; its
    // values must survive this replace, or this access be made anew.
    if (exists && !isCurrentUnderLock(file, st) && !reload(file, target, st))
        throw WriteRefused(path);
    const ProfileText& now = exists ? *file.text : *emptyText();
    if (ifChanged == IfChanged::Refuse && now.bytes() != changes.base().bytes())
        throw ChangedSinceRead(path);

    auto next = std::make_shared<const ProfileText>(now.applied(changes));
    const struct stat written =
        replaceFile(lock, target, next->fileBytes(), exists ? &st : nullptr, path);
    file.text = std::move(next);
    file.identity = identityOf(written);
    file.settled = isSettled(written);
    file.ownWrite = true;
}

} // namespace profile
