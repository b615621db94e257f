#pragma once

#include <string>
#include <vector>

#include <spawn.h>
#include <unistd.h>

namespace platform {

// What posix_spawn needs to start program with the arguments as a process
// of its own: a session of its own, out of reach of our terminal's signals,
// and none of our open files; our environment, or the one given (NAME=value
// entries). It releases its parts on every way out.
class SpawnRequest {
public:
    SpawnRequest(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>* environment = nullptr) {
        argv_.reserve(arguments.size() + 2);
        argv_.push_back(const_cast<char*>(program.c_str()));
        for (const auto& argument : arguments)
            argv_.push_back(const_cast<char*>(argument.c_str()));
        argv_.push_back(nullptr);
        if (environment) {
            for (const auto& entry : *environment)
                envp_.push_back(const_cast<char*>(entry.c_str()));
            envp_.push_back(nullptr);
        }
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    }
    ~SpawnRequest() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnRequest(const SpawnRequest&) = delete;
    SpawnRequest& operator=(const SpawnRequest&) = delete;

    // Starts the process; 0, or the error number when it could not be
    // started. posix_spawn shares our memory until the exec instead of
    // copying it as fork does, which keeps a click quick, and unlike
    // posix_spawnp it never falls back to a shell.
    int spawn(pid_t& pid) {
        return ::posix_spawn(&pid, argv_[0], &actions_, &attributes_, argv_.data(),
                             envp_.empty() ? ::environ : envp_.data());
    }

private:
    std::vector<char*> argv_;
    std::vector<char*> envp_;
    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

} // namespace platform
