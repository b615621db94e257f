/*
 * Adds or removes user folders under a private /run, which ownRunUser() sets up on first use. The
 * constructor records whether the folder was there, then applies the request; the destructor puts
 * back its presence but not its contents, since setPresent deletes the folder first.
 */
#include "support/runtime_folder_env.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <tuple>

namespace {

// Gives this process and those it starts later a /run of their own, with
// an empty /run/user, once; false where that is not allowed.
bool ownRunUser() {
    // The first result is kept for later calls, failure included.
    static const bool done = [] {
        // Mounts turn private before the tmpfs goes on, as it could otherwise spread to the parent
        // namespace.
        return geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", "/run", "tmpfs", 0, "mode=755") == 0 && mkdir("/run/user", 0755) == 0;
    }();
    return done;
}

std::string folderOf(unsigned uid) {
    return "/run/user/" + std::to_string(uid);
}

void setPresent(const std::string& folder, bool present, unsigned uid, unsigned gid) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (present && mkdir(folder.c_str(), 0700) == 0)
        std::ignore = chown(folder.c_str(), uid, gid);
}

} // namespace

RuntimeFolderEnv::RuntimeFolderEnv(bool present) {
    if (!ownRunUser())
        return;
    // Must be read before setPresent changes the answer.
    wasPresent_ = std::filesystem::is_directory(path());
    setPresent(path(), present, geteuid(), getegid());
    ready_ = true;
}

RuntimeFolderEnv::~RuntimeFolderEnv() {
    if (ready_)
        setPresent(path(), wasPresent_, geteuid(), getegid());
}

std::string RuntimeFolderEnv::path() const {
    return folderOf(geteuid());
}

bool makeRuntimeFolderOf(unsigned uid, unsigned gid) {
    if (!ownRunUser())
        return false;
    setPresent(folderOf(uid), true, uid, gid);
    return true;
}
