#include "settings/disk_file.h"

#include "platform/posix/atomic_replace.h"
#include "platform/posix/descriptor.h"
#include "platform/posix/file_paths.h"
#include "settings/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace settings {

namespace {

// The clock that the file system stamps its times by: on Linux its coarse
// one, which stands a little behind the fine one.
#ifdef CLOCK_REALTIME_COARSE
constexpr clockid_t fileTimeClock = CLOCK_REALTIME_COARSE;
#else
constexpr clockid_t fileTimeClock = CLOCK_REALTIME;
#endif

// Whether every later change of the file must get another modification time
// than st's, so that an equal identity proves the bytes unchanged. A file
// system that keeps whole seconds only is given two of them.
bool isSettled(const struct stat& st) {
    timespec now{};
    clock_gettime(fileTimeClock, &now);
    const timespec& modified = st.st_mtim;
    if (modified.tv_nsec == 0)
        return modified.tv_sec + 2 <= now.tv_sec;
    return modified.tv_sec < now.tv_sec ||
           (modified.tv_sec == now.tv_sec && modified.tv_nsec < now.tv_nsec);
}

// The version of the file that st describes.
FileVersion versionFrom(const struct stat& st) {
    return {{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec},
            isSettled(st)};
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

// The file at path with the status of the version read into st; nothing
// when it cannot be read or is no plain file.
std::optional<std::string> readPlainFile(const std::string& path, struct stat& st) {
    const platform::Descriptor in(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid() || fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return readAll(in.get(), st.st_size);
}

// The file that a write to path changes.
std::string writeTarget(const std::string& path) {
    auto target = platform::resolvedTarget(path);
    if (!target)
        throw WriteRefused(path);
    return std::move(*target);
}

} // namespace

std::optional<FileVersion> versionOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return versionFrom(st);
}

std::optional<FileContent> readFile(const std::string& path) {
    struct stat st {};
    auto bytes = readPlainFile(path, st);
    if (!bytes)
        return std::nullopt;
    return FileContent{std::move(*bytes), versionFrom(st)};
}

void checkWritable(const std::string& path) {
    const std::string target = writeTarget(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if ((exists && !platform::mayChange(target, st)) || (!exists && errno != ENOENT) ||
        !platform::folderTakesFiles(target))
        throw WriteRefused(path);
}

struct FileReplace::State {
    State(const std::string& path, std::string target)
        : path(path), target(std::move(target)), lock(this->target, path) {}

    std::string path;
    std::string target;
    platform::FolderLock lock;
    // The status of the file replaced; none while it does not exist.
    std::optional<struct stat> old;
};

FileReplace::FileReplace(const std::string& path)
    : state_(std::make_unique<State>(path, writeTarget(path))) {
    struct stat st {};
    const bool exists = stat(state_->target.c_str(), &st) == 0;
    if ((exists && !platform::mayChange(state_->target, st)) || (!exists && errno != ENOENT))
        throw WriteRefused(path);
    if (exists)
        state_->old = st;
}

FileReplace::~FileReplace() = default;

std::optional<FileVersion> FileReplace::existing() const {
    if (!state_->old)
        return std::nullopt;
    return versionFrom(*state_->old);
}

std::optional<FileContent> FileReplace::read() {
    struct stat st {};
    auto bytes = readPlainFile(state_->target, st);
    if (!bytes)
        return std::nullopt;
    state_->old = st;
    return FileContent{std::move(*bytes), versionFrom(st)};
}

FileVersion FileReplace::replace(const std::string& bytes) {
    const std::optional<struct stat>& old = state_->old;
    return versionFrom(platform::replaceFile(state_->lock, state_->target, bytes,
                                             old ? &*old : nullptr, state_->path));
}

} // namespace settings
