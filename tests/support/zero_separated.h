#pragma once

#include <string>
#include <vector>

// The parts of a record whose fields each end in a zero byte.
inline std::vector<std::string> zeroSeparated(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    return parts;
}
