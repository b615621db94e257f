#include "platform/posix/start_watched.h"

#include "platform/posix/process_descriptor.h"
#include "platform/posix/spawn_request.h"
#include "platform/posix/start_failure.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// The status of the ended child pid, which is then gone.
int collect(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

std::optional<std::string> startWatched(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        std::function<void()> failed) {
    SpawnRequest request(program, arguments);
    pid_t pid = 0;
    if (const int error = request.spawn(pid))
        return startFailureReason(error);

    // The process descriptor becomes readable when the process ends; the
    // event loop watches it like any other descriptor.
    const int descriptor = openProcess(pid);
    if (descriptor < 0) {
        // Unwatched, its failure would go unseen and its end uncollected.
        const int error = errno;
        ::kill(pid, SIGKILL);
        collect(pid);
        return startFailureReason(error);
    }
    auto* watch =
        new QSocketNotifier(descriptor, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(watch, &QSocketNotifier::activated, watch,
                     [watch, pid, descriptor, failed = std::move(failed)] {
                         watch->setEnabled(false);
                         watch->deleteLater();
                         ::close(descriptor);
                         const int status = collect(pid);
                         if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                             failed();
                     });
    return std::nullopt;
}

} // namespace platform
