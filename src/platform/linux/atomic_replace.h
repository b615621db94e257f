#pragma once

#include "descriptor.h"

#include <sys/stat.h>

#include <string>

// Replacing a file as a whole, under a lock on its folder. Every failure
// raises profile::WriteRefused with the path that the caller gave.
namespace profile {

// The file that path names, symbolic links followed, so that a replace
// writes through a link instead of putting a plain file in its place.
std::string resolvedTarget(const std::string& path);

// Whether the existing file target, which st describes, may be changed: it
// must be a plain file, have a write permission bit, and be writable by this
// process. The bit is asked for even from root, as a read-only file is
// read-only for every user.
bool mayChange(const std::string& target, const struct stat& st);

// Whether a new file can be put in the folder that holds target.
bool folderTakesFiles(const std::string& target);

// An exclusive advisory lock on the folder that holds target, held while it
// lives. Locking the folder rather than the file keeps the lock valid across
// replaces and puts no lock file beside the settings.
class FolderLock {
public:
    FolderLock(const std::string& target, const std::string& path);
    int fd() const { return folder_.get(); }

private:
    Descriptor folder_;
};

// Writes bytes to a new file in the locked folder, makes it durable and puts
// it in the place of target in one step, so that readers and crashes see the
// old file or the new one, never a mix. The new file keeps the permissions
// and, where allowed, the owner of the old one that old describes (none for
// a new file). Returns the new file's status.
struct stat replaceFile(const FolderLock& lock, const std::string& target, const std::string& bytes,
                        const struct stat* old, const std::string& path);

} // namespace profile
