#include "platform/linux/claim_name.h"

#include "platform/linux/start_message.h"

#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// How long a start waits for the running bar to answer. A bar that is still
// being built answers once it stands; one that never answers is there all
// the same, so the start ends either way.
constexpr int answerWaitMs = 3000;

// Whether the process at the other end of the connected socket fd runs as
// this process's user.
bool peerIsOurs(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
}

} // namespace

ClaimName::ClaimName(const std::string& key, const std::optional<std::string>& folder) {
    address_.sun_family = AF_UNIX;
    const std::string socketPath = folder ? *folder + "/" + key + ".socket" : std::string();
    if (folder && socketPath.size() < sizeof address_.sun_path) {
        lockPath_ = *folder + "/" + key + ".claim";
        std::memcpy(address_.sun_path, socketPath.c_str(), socketPath.size() + 1);
        addressLength_ =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketPath.size() + 1);
    } else {
        // An abstract name starts with a zero byte and has no file.
        std::memcpy(address_.sun_path + 1, key.data(), key.size());
        addressLength_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + key.size());
    }
}

ClaimName::~ClaimName() {
    release();
}

int ClaimName::take() {
    if (!lockPath_.empty()) {
        Descriptor lock(open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!lock.valid())
            return errno;
        if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? EADDRINUSE : errno;
        // A socket left by a holder that ended; only the holder of the lock
        // removes or binds it.
        unlink(address_.sun_path);
        lock_ = std::move(lock);
    }
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener.valid() || bind(listener.get(), address(), addressLength_) != 0 ||
        listen(listener.get(), SOMAXCONN) != 0) {
        const int error = errno;
        release();
        return error;
    }
    listener_ = std::move(listener);
    return 0;
}

int ClaimName::connectTo(Descriptor& caller) const {
    caller = Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!caller.valid() || connect(caller.get(), address(), addressLength_) != 0)
        return errno;
    return 0;
}

HolderReply ClaimName::askHolder() const {
    Descriptor caller(-1);
    if (const int error = connectTo(caller); error != 0) {
        if (!caller.valid())
            return HolderReply::Silent;
        if (error != EAGAIN)
            return HolderReply::Gone;
        // A full queue of calls means a holder that takes none. In the
        // private folder it can only be this user's.
        return lockPath_.empty() ? HolderReply::Unverified : HolderReply::Silent;
    }
    if (!peerIsOurs(caller.get()))
        return HolderReply::Stranger;
    tellStartupId(caller.get());
    pollfd wait{caller.get(), POLLIN, 0};
    int ready = 0;
    while ((ready = poll(&wait, 1, answerWaitMs)) < 0 && errno == EINTR) {
    }
    if (ready <= 0)
        return HolderReply::Silent;
    // A holder that ends before it answers closes the call unanswered.
    char byte = 0;
    return recv(caller.get(), &byte, 1, 0) == 1 ? HolderReply::Answered : HolderReply::Gone;
}

void ClaimName::signalHolder(char signal) const {
    Descriptor caller(-1);
    if (connectTo(caller) == 0 && peerIsOurs(caller.get()))
        send(caller.get(), &signal, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void ClaimName::awaitCall(int waitMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{listener_.get(), POLLIN, 0};
        if (left.count() <= 0 ||
            (poll(&wait, 1, static_cast<int>(left.count())) < 0 && errno != EINTR))
            return;
        const Descriptor caller(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (caller.valid() && peerIsOurs(caller.get()))
            return;
    }
}

void ClaimName::answerWaitingStarts(
    const std::function<void(const std::vector<std::string>&)>& comeToFront) {
    std::vector<int> callers;
    for (;;) {
        const int caller = accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (caller >= 0 && peerIsOurs(caller))
            callers.push_back(caller);
        else if (caller >= 0)
            close(caller);
        else if (errno != EINTR)
            break;
    }
    if (callers.empty())
        return;
    std::vector<std::string> startupIds;
    for (const int caller : callers) {
        if (std::string id = hearStartupId(caller); !id.empty())
            startupIds.push_back(std::move(id));
    }
    comeToFront(startupIds);
    for (const int caller : callers) {
        send(caller, "+", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        close(caller);
    }
}

void ClaimName::release() {
    // The socket goes while the lock is still held, so that it is never a
    // later holder's socket that is removed.
    if (!lockPath_.empty() && listener_.valid())
        unlink(address_.sun_path);
    listener_ = Descriptor(-1);
    lock_ = Descriptor(-1);
}

} // namespace platform
