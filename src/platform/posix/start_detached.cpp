#include "platform/posix/start_detached.h"

#include "platform/posix/spawn_request.h"
#include "platform/posix/start_failure.h"

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// The program is started by a short-lived intermediate process that ends
// as soon as the program runs: the program is then no child of ours, and
// nothing of ours waits for it while it runs or collects it when it ends.
// The intermediate process tells the outcome of the start by its status.
std::optional<std::string> startThroughMiddle(SpawnRequest& request) {
    const pid_t middle = ::fork();
    if (middle == 0) {
        // The copy has only this one thread; posix_spawn takes no locks
        // that another thread could have held at the fork.
        pid_t pid = 0;
        ::_exit(request.spawn(pid));
    }
    if (middle < 0)
        return startFailureReason(errno);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // Killed before it could tell.
    if (!WIFEXITED(status))
        return startFailureReason(ECHILD);
    if (const int error = WEXITSTATUS(status))
        return startFailureReason(error);
    return std::nullopt;
}

} // namespace

std::optional<std::string> startDetached(const std::string& program,
                                         const std::vector<std::string>& arguments) {
    SpawnRequest request(program, arguments);
    return startThroughMiddle(request);
}

std::optional<std::string> startDetachedWith(const std::vector<std::string>& environment,
                                             const std::string& program,
                                             const std::vector<std::string>& arguments) {
    SpawnRequest request(program, arguments, &environment);
    return startThroughMiddle(request);
}

} // namespace platform
