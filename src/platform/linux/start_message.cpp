#include "platform/linux/start_message.h"

#include "platform/linux/startup_id.h"

#include <cerrno>
#include <cstdlib>

#include <poll.h>
#include <sys/socket.h>

namespace platform {

namespace {

// How long the bar waits for the line; a start sends it as soon as it has
// called.
constexpr int lineWaitMs = 200;

// An id longer than this is no plain one anyway.
constexpr std::size_t longestLine = 256;

} // namespace

void tellStartupId(int socket) {
    const char* given = std::getenv("DESKTOP_STARTUP_ID");
    const std::string id = given && platform::isPlainStartupId(given) ? given : "";
    const std::string line = id + '\n';
    send(socket, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::string hearStartupId(int socket) {
    std::string line;
    while (line.size() < longestLine) {
        pollfd wait{socket, POLLIN, 0};
        int ready = 0;
        while ((ready = poll(&wait, 1, lineWaitMs)) < 0 && errno == EINTR) {
        }
        char byte = 0;
        if (ready <= 0 || recv(socket, &byte, 1, MSG_DONTWAIT) != 1)
            return {};
        if (byte == '\n')
            return platform::isPlainStartupId(line) ? line : std::string();
        line += byte;
    }
    return {};
}

} // namespace platform
