#pragma once

#include <optional>
#include <string>

namespace platform {

// How a path names a file, as this system reads it.

// The folder part of path with its closing "/": "./" for a bare name, "/"
// for a file at the root.
std::string folderOf(const std::string& path);

// The part of path after its last "/".
std::string nameOf(const std::string& path);

// The file that path names, symbolic links at its place followed hop by hop,
// also to a target that does not exist yet. A replace writes through a link
// instead of putting a plain file in its place. Nothing when a link cannot
// be read or links lead round in a circle.
std::optional<std::string> resolvedTarget(const std::string& path);

} // namespace platform
