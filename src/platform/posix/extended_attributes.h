#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A file's extended attributes, each system's own.
namespace platform {

// The extended attributes of a file (on Linux its access control list
// among them, as "system.posix_acl_access"): each name with its value.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// The attributes of the file at path, a link not followed; none where the
// file system keeps none. Nothing when they cannot be read.
std::optional<Attributes> attributesOf(const std::string& path);

// Gives the open file fd exactly the attributes wanted: removes those it
// got on creation that the old file lacks (an access control list that the
// folder gives new files, say) and sets the others where they differ.
bool takeAttributes(int fd, const Attributes& wanted);

} // namespace platform
