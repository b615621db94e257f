#pragma once

#include "platform/posix/descriptor.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the holder of a claim name said to a start that asked it. A
// stranger is a process of another user; an unverified holder is one whose
// user could not be told, because it took no call at all.
enum class HolderReply { Answered, Silent, Gone, Stranger, Unverified };

// One name under which a running bar holds its settings file, with the
// socket through which later starts reach that bar.
//
// In the user's runtime folder the name is a lock file, which the system
// lets go with the process, and the socket lies beside it; no other user
// can reach either. Elsewhere the name is a socket in the abstract
// namespace, which every process of the machine sees and which has no
// owner: anyone may bind it first, so a start gives way only to a listener
// that it has seen to be its own user's.
class ClaimName {
public:
    // key: letters, digits and "-" that make the name, the same for every
    // start of one settings file. folder: the user's runtime folder, or
    // nothing for an abstract name.
    ClaimName(const std::string& key, const std::optional<std::string>& folder);
    ~ClaimName();
    ClaimName(const ClaimName&) = delete;
    ClaimName& operator=(const ClaimName&) = delete;

    // Takes the name and listens on it: 0, EADDRINUSE while another holds
    // it, or the error number that keeps it from being taken.
    int take();
    // Asks the holder of the name to bring its bar to the front, and
    // waits a few seconds for the answer.
    HolderReply askHolder() const;
    // Tells the holder of the name, when it is a process of this user, the
    // one byte signal and does not wait for an answer.
    void signalHolder(char signal) const;
    // Waits up to waitMs for a process of this user to call the held name.
    void awaitCall(int waitMs) const;
    void release();
    // Brings the bar to the front with comeToFront once for all starts of
    // this user that are waiting, given the startup-notification ids that
    // they tell, then answers each, so that they end after the bar stands
    // in front.
    void
    answerWaitingStarts(const std::function<void(const std::vector<std::string>&)>& comeToFront);

    bool held() const { return listener_.valid(); }
    // The socket that later starts call, while held.
    int listener() const { return listener_.get(); }

private:
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&address_); }
    // Connects to the holder: 0 with the socket in caller, or the error
    // number of the call.
    int connectTo(Descriptor& caller) const;

    // The lock file in the runtime folder; empty for an abstract name.
    std::string lockPath_;
    sockaddr_un address_{};
    socklen_t addressLength_ = 0;
    Descriptor lock_{-1};
    Descriptor listener_{-1};
};

} // namespace platform
