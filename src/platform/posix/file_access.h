#pragma once

#include <sys/stat.h>

#include <string>

namespace platform {

// Gives the new file fd, which replaces the file target that old describes,
// everything that says who may do what with the old one: its owner and
// group where this process may give them, its mode, its access control list
// and its other extended attributes, which are made exactly the old ones.
// Never gives anyone more access than the old file did: where the group
// cannot be kept, the new group gets no more than everyone else had. False
// when an attribute cannot be read or given.
bool takeAccessOf(int fd, const std::string& target, const struct stat& old);

} // namespace platform
