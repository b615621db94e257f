#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The words of a command line by the quoting rules of a POSIX shell, with
// nothing expanded; nothing when a quote is left open.
std::optional<std::vector<std::string>> splitWords(const std::string& line);

// The word written so that splitWords reads it back as exactly that one
// word, escaped only where it needs it: a plain word stays as it is.
std::string escapeWord(const std::string& word);

} // namespace platform
