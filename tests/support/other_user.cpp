/*
 * Runs code under a second user's ids by forking and giving up root in the child, so the test
 * process keeps its own. runAsOtherUser waits for an exit status; OtherUserProcess leaves its
 * child paused and learns through a pipe whether the setup worked.
 */
#include "support/other_user.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Makes this process the other user, with that user's group alone.
bool become(const OtherUser& user) {
    // The user id changes last: once root is gone, the two group calls would fail.
    return setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0;
}

} // namespace

std::optional<OtherUser> otherUser() {
    const passwd* entry = getpwnam("lanyxother");
    if (!entry || geteuid() != 0)
        return std::nullopt;
    return OtherUser{entry->pw_uid, entry->pw_gid};
}

int runAsOtherUser(const OtherUser& user, const std::function<int()>& job) {
    const pid_t child = fork();
    if (child == 0)
        _exit(become(user) ? job() : 255);
    int status = 0;
    // 255 stands for a failed switch, so a job that returns 255 also gives -1.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

OtherUserProcess::OtherUserProcess(const OtherUser& user, const std::function<bool()>& prepare) {
    int carrier[2];
    if (pipe(carrier) != 0)
        return;
    child_ = fork();
    if (child_ == 0) {
        close(carrier[0]);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const char outcome = become(user) && prepare() ? '+' : '-';
        if (write(carrier[1], &outcome, 1) == 1)
            for (;;)
                pause();
        _exit(1);
    }
    // With this end closed, ready() reads end of file if the child dies before reporting.
    close(carrier[1]);
    report_ = carrier[0];
}

OtherUserProcess::~OtherUserProcess() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (report_ >= 0)
        close(report_);
}

// Takes the only byte sent, so a second call after '+' would block.
bool OtherUserProcess::ready() {
    char outcome = 0;
    return child_ > 0 && read(report_, &outcome, 1) == 1 && outcome == '+';
}
