#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

// A second local user for tests of what another user can do: "lanyxother",
// which the test fixture other_user makes when the tests run as root.
struct OtherUser {
    uid_t uid;
    gid_t gid;
};

// The other user; nothing when there is none or this process, not being
// root, cannot act as that user. Tests then skip.
std::optional<OtherUser> otherUser();

// Runs job in a child process as the other user and gives its result, or
// -1 when the child could not become that user.
int runAsOtherUser(const OtherUser& user, const std::function<int()>& job);

// A process of the other user that sets something up with prepare and then
// stays until this object ends, which kills it. It ends with this process
// too.
class OtherUserProcess {
public:
    OtherUserProcess(const OtherUser& user, const std::function<bool()>& prepare);
    ~OtherUserProcess();
    OtherUserProcess(const OtherUserProcess&) = delete;
    OtherUserProcess& operator=(const OtherUserProcess&) = delete;

    // Whether prepare succeeded; waits for it.
    bool ready();

private:
    pid_t child_ = -1;
    int report_ = -1;
};
