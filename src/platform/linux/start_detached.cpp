#include "start_detached.h"

#include "start_failure.h"

#include <cerrno>
#include <iostream>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace launch {

namespace {

// A spawn request that releases its parts on every way out.
struct SpawnRequest {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    SpawnRequest() {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnRequest() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

// Collects the exit status of a started program when it ends, so that it
// never lingers as a zombie of ours.
void reapWhenEnded(pid_t pid) {
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& error) {
        std::cerr << "lx: no thread to wait for process " << pid << ": " << error.what()
                  << std::endl;
    }
}

} // namespace

std::optional<std::string> startDetached(const std::string& program,
                                         const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // posix_spawn shares our memory until the exec instead of copying it as
    // fork does, which keeps a click quick. The program gets a session of
    // its own, out of reach of our terminal's signals, and none of our open
    // files; posix_spawn (unlike posix_spawnp) never falls back to a shell.
    SpawnRequest request;
    posix_spawnattr_setflags(&request.attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_addclosefrom_np(&request.actions, 3);
    pid_t pid = 0;
    if (const int error = ::posix_spawn(&pid, argv[0], &request.actions, &request.attributes,
                                        argv.data(), environ))
        return startFailureReason(error);
    reapWhenEnded(pid);
    return std::nullopt;
}

} // namespace launch
