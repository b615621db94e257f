#include "platform/posix/atomic_replace.h"

#include "platform/posix/file_access.h"
#include "platform/posix/file_paths.h"
#include "platform/posix/runtime_folder.h"
#include "settings/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

namespace platform {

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

// The lock file in the user's runtime folder runtime for the folder that
// folder is open on.
Descriptor lockFileFor(const std::string& runtime, int folder) {
    struct stat st {};
    if (fstat(folder, &st) != 0)
        return Descriptor(-1);
    const std::string name =
        runtime + "/lanyx-" + std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + ".lock";
    return Descriptor(open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
}

// The start of the names of the new files made for name, each of which is
// that, a "-" and letters and digits chosen at each write.
std::string temporaryPrefix(const std::string& name) {
    return name + ".tmp-";
}

// Makes a new file under a name that no one can have taken beforehand in
// the folder that folder is open on, for name; its name goes to temporary.
Descriptor createTemporary(int folder, const std::string& name, mode_t mode,
                           std::string& temporary) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryPrefix(name);
        for (int i = 0; i < 12; ++i)
            temporary += letters[pick(seed)];
        const int fd = openat(folder, temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return Descriptor(fd);
    }
    return Descriptor(-1);
}

// Removes the new files for name that a writer of this user left in the
// folder that folder is open on when it ended before putting them in
// place. Only this user's plain files go; under the lock none is being
// written.
void removeLeftovers(int folder, const std::string& name) {
    const int listed = dup(folder);
    DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return;
    }
    const std::string prefix = temporaryPrefix(name);
    while (const dirent* entry = readdir(entries)) {
        const std::string found = entry->d_name;
        struct stat st {};
        if (found.starts_with(prefix) &&
            fstatat(folder, found.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == geteuid())
            unlinkat(folder, found.c_str(), 0);
    }
    closedir(entries);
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
        throw settings::WriteRefused(path);
    // Every writer of this user locks the same file, or none may write.
    if (const auto runtime = userRuntimeFolder()) {
        lockFile_ = lockFileFor(*runtime, folder_.get());
        if (!lockFile_.valid())
            throw settings::WriteRefused(path);
    }
    if (!lockSoon(lockFile_.valid() ? lockFile_.get() : folder_.get()))
        throw settings::WriteRefused(path);
}

struct stat replaceFile(const FolderLock& lock, const std::string& target, const std::string& bytes,
                        const struct stat* old, const std::string& path) {
    const std::string name = nameOf(target);
    // The folder may be shared with others, who could put anything under a
    // name known beforehand; so the new file's name is chosen now. A file
    // that replaces another is its owner's alone until it has taken over
    // the old one's access.
    removeLeftovers(lock.fd(), name);
    std::string temporary;
    const Descriptor out = createTemporary(lock.fd(), name, old ? 0600 : 0666, temporary);
    if (!out.valid())
        throw settings::WriteRefused(path);

    struct stat st {};
    // The bytes go to the disk before the new name does, so that a power cut
    // cannot leave the name on an empty file.
    const bool written = writeAll(out.get(), bytes) &&
                         (!old || takeAccessOf(out.get(), target, *old)) && fsync(out.get()) == 0 &&
                         fstat(out.get(), &st) == 0;
    if (!written || renameat(lock.fd(), temporary.c_str(), lock.fd(), name.c_str()) != 0) {
        unlinkat(lock.fd(), temporary.c_str(), 0);
        throw settings::WriteRefused(path);
    }
    // The rename lives in the folder; without this a power cut could bring
    // back the old file. The new file is in place already, so a failure
    // here is no refusal.
    fsync(lock.fd());
    return st;
}

} // namespace platform
