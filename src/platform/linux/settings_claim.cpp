#include "settings_claim.h"

#include "descriptor.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace claim {

namespace {

// How long a start waits for the running bar to answer. A bar that is still
// being built answers once it stands; one that never answers is there all
// the same, so the start ends either way.
constexpr int answerWaitMs = 3000;

// How often a start tries again when the bar it asked ends meanwhile.
constexpr int attempts = 50;

// The file that settingsFile names, every symbolic link resolved, also a
// link at the file's own place whose target does not exist yet: copies
// that share one file through links share one claim.
std::string realPath(const std::string& settingsFile) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = fs::absolute(settingsFile, error);
    for (int hops = 0; hops < 40 && fs::is_symlink(path, error); ++hops) {
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = path.parent_path() / target;
    }
    const fs::path real = fs::weakly_canonical(path, error);
    return error ? path.string() : real.string();
}

// The socket name for a settings file. A hash keeps every path, however
// long, within the short limit of a socket name.
std::string nameFor(const std::string& settingsFile) {
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray::fromStdString(realPath(settingsFile)), QCryptographicHash::Sha256);
    return "lanyx-" + hash.toHex().toStdString();
}

// The address of name in the abstract namespace, which starts with a zero
// byte and has no file in the file system.
struct Address {
    sockaddr_un socket{};
    socklen_t length = 0;

    explicit Address(const std::string& name) {
        socket.sun_family = AF_UNIX;
        std::memcpy(socket.sun_path + 1, name.data(), name.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&socket); }
};

// What the holder of a claim said to a start that asked it. A stranger is
// a process of another user: an abstract name has no owner, so anyone may
// bind it, and neither side takes orders from, or gives way to, a stranger.
enum class Reply { Answered, Silent, Gone, Stranger };

// Whether the process at the other end of the connected socket fd runs as
// this process's user.
bool peerIsOurs(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == geteuid();
}

// Asks the holder of name to bring its bar to the front.
Reply askHolder(const std::string& name) {
    const Descriptor caller(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (caller.get() < 0)
        return Reply::Silent;
    const Address address(name);
    if (connect(caller.get(), address.get(), address.length) != 0)
        // A full queue of calls means a holder that takes none.
        return errno == EAGAIN ? Reply::Silent : Reply::Gone;
    if (!peerIsOurs(caller.get()))
        return Reply::Stranger;
    pollfd wait{caller.get(), POLLIN, 0};
    int ready = 0;
    while ((ready = poll(&wait, 1, answerWaitMs)) < 0 && errno == EINTR) {
    }
    if (ready <= 0)
        return Reply::Silent;
    // A holder that ends before it answers closes the call unanswered.
    char byte = 0;
    return recv(caller.get(), &byte, 1, 0) == 1 ? Reply::Answered : Reply::Gone;
}

} // namespace

SettingsClaim::SettingsClaim(const std::string& settingsFile) : name_(nameFor(settingsFile)) {}

SettingsClaim::~SettingsClaim() {
    release();
}

SettingsClaim::Outcome SettingsClaim::take() {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int error = bindName();
        if (error == 0)
            return Outcome::Taken;
        if (error != EADDRINUSE) {
            std::cerr << "lx: no claim on the settings file: " << std::strerror(error) << std::endl;
            return Outcome::Unavailable;
        }
        const Reply reply = askHolder(name_);
        if (reply == Reply::Stranger) {
            std::cerr << "lx: no claim on the settings file: another user holds its name"
                      << std::endl;
            return Outcome::Unavailable;
        }
        if (reply == Reply::Silent)
            std::cerr << "lx: the running bar does not answer" << std::endl;
        if (reply != Reply::Gone)
            return Outcome::HeldByRunningBar;
        // The name may be bound and not listening yet, for a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::cerr << "lx: no claim on the settings file: its holders keep ending" << std::endl;
    return Outcome::Unavailable;
}

void SettingsClaim::answer(std::function<void()> comeToFront) {
    comeToFront_ = std::move(comeToFront);
    watch();
}

void SettingsClaim::watch() {
    if (!held() || notifier_ || !comeToFront_)
        return;
    auto* notifier =
        new QSocketNotifier(listener_, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [this] { answerWaitingStarts(); });
    notifier_ = notifier;
}

// Binds the name and listens on it; 0, or the error number when that fails.
int SettingsClaim::bindName() {
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listener.get() < 0)
        return errno;
    const Address address(name_);
    if (bind(listener.get(), address.get(), address.length) != 0 ||
        listen(listener.get(), SOMAXCONN) != 0)
        return errno;
    listener_ = listener.release();
    return 0;
}

void SettingsClaim::release() {
    delete notifier_.data();
    if (listener_ >= 0)
        close(listener_);
    listener_ = -1;
}

void SettingsClaim::retake() {
    if (bindName() != 0) {
        std::cerr << "lx: the settings file was claimed by another start meanwhile" << std::endl;
        return;
    }
    watch();
}

// Brings the bar to the front once for all starts that are waiting, then
// answers each, so that they end after the bar stands in front.
void SettingsClaim::answerWaitingStarts() {
    std::vector<int> callers;
    for (;;) {
        const int caller = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller >= 0 && peerIsOurs(caller))
            callers.push_back(caller);
        else if (caller >= 0)
            close(caller);
        else if (errno != EINTR)
            break;
    }
    if (callers.empty())
        return;
    comeToFront_();
    for (const int caller : callers) {
        send(caller, "+", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        close(caller);
    }
}

} // namespace claim
