#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Starts program (a path) with the arguments as a new, independent process
// in the current directory, as startDetached does, and watches it from the
// event loop without holding anything up: failed is called once it has
// ended with a failure (a status other than 0, or a signal). The reason
// when it could not be started.
std::optional<std::string> startWatched(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        std::function<void()> failed);

} // namespace platform
