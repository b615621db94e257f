#pragma once

#include "platform/posix/descriptor.h"

#include <sys/stat.h>

#include <string>

// Replacing a file as a whole, under a lock on its folder. Every failure
// raises settings::WriteRefused with the path that the caller gave.
namespace platform {

// Whether the existing file target, which st describes, may be changed: it
// must be a plain file, have a write permission bit, and be writable by this
// process. The bit is asked for even from root, as a read-only file is
// read-only for every user.
bool mayChange(const std::string& target, const struct stat& st);

// Whether a new file can be put in the folder that holds target.
bool folderTakesFiles(const std::string& target);

// An exclusive lock on writing into the folder that holds target, held
// while it lives. It is a file in the user's runtime folder (found by the
// user, whatever the environment says, so that every writer of the user
// takes the same one), named by the folder's device and inode, which no
// other user can open, let alone lock; so no other user can hold up a
// write, and no lock file lies beside the settings. Without a runtime
// folder the folder itself is locked. Another writer is waited for about
// two seconds at most; past that the write is refused.
class FolderLock {
public:
    FolderLock(const std::string& target, const std::string& path);
    // The locked folder, open for reading.
    int fd() const { return folder_.get(); }

private:
    Descriptor folder_;
    // The lock file; none when the folder itself is locked.
    Descriptor lockFile_{-1};
};

// Writes bytes to a new file in the locked folder, under a name chosen at
// this write, after removing such files that an ended writer of this user
// left; makes it durable and puts it in the place of target in one step,
// so that readers and crashes see the old file or the new one, never a mix. The new file takes over
// what old describes of the old one (none for a new file): its owner and group where allowed, its
// mode, its access control list and its other extended attributes. It never gives anyone more
// access than the old one did: where its group cannot be kept, that group gets no more than
// everyone else had. Returns the new file's status.
struct stat replaceFile(const FolderLock& lock, const std::string& target, const std::string& bytes,
                        const struct stat* old, const std::string& path);

} // namespace platform
