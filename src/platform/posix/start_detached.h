#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Starts program (a path) with the arguments as a new, independent process
// in the current directory, without waiting for it; the reason, in German,
// when it could not be started.
std::optional<std::string> startDetached(const std::string& program,
                                         const std::vector<std::string>& arguments);

// Starts program as startDetached does, with the environment (NAME=value
// entries) in place of ours.
std::optional<std::string> startDetachedWith(const std::vector<std::string>& environment,
                                             const std::string& program,
                                             const std::vector<std::string>& arguments);

} // namespace platform
