#pragma once

#include <optional>
#include <string>

// The user's runtime folder, /run/user/<uid>, there or not while this lives,
// as the test asks, and as before afterwards. Only root can make it: the
// test process enters a mount namespace of its own, with a /run of its
// own, so that nothing outside the test sees the change.
class RuntimeFolderEnv {
public:
    explicit RuntimeFolderEnv(bool present);
    ~RuntimeFolderEnv();
    RuntimeFolderEnv(const RuntimeFolderEnv&) = delete;
    RuntimeFolderEnv& operator=(const RuntimeFolderEnv&) = delete;

    // Whether the folder is as asked; false without root.
    bool ready() const { return ready_; }
    std::string path() const;

private:
    bool ready_ = false;
    bool wasPresent_ = false;
};

// Makes the runtime folder of the user uid, group gid, in the test's mount
// namespace (see RuntimeFolderEnv). False without root.
bool makeRuntimeFolderOf(unsigned uid, unsigned gid);
