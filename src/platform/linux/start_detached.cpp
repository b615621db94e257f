#include "start_detached.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace launch {

namespace {

std::string reason(int error) { return std::system_category().message(error); }

// Hands an errno from a child to the parent through the report pipe; only
// async-signal-safe calls are allowed between fork and exec.
void tellParent(int pipe, int error) {
    [[maybe_unused]] const auto written = ::write(pipe, &error, sizeof error);
}

} // namespace

std::optional<std::string> startDetached(const std::string& program,
                                         const std::vector<std::string>& arguments) {
    // Built before the fork: the child may not allocate.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The pipe closes on a successful exec, so reading it ends either with
    // the child's errno or with nothing at all.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return reason(errno);

    // Fork twice: the middle child ends at once and is reaped here, so the
    // started program belongs to init and never stays behind as a zombie of
    // ours. Its own session keeps it out of the signals of our terminal.
    const pid_t middle = ::fork();
    if (middle < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return reason(error);
    }
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started == 0) {
            // A started program gets none of our open files: descriptors not
            // marked close-on-exec would otherwise live on in it.
            ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            ::execve(argv[0], argv.data(), environ);
            tellParent(report[1], errno);
            ::_exit(127);
        }
        if (started < 0)
            tellParent(report[1], errno);
        ::_exit(0);
    }

    ::close(report[1]);
    int error = 0;
    ssize_t got;
    do
        got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (got == sizeof error)
        return reason(error);
    return std::nullopt;
}

} // namespace launch
