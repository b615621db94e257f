#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// Reads and writes single values of an initialization file the way the
// Windows profile functions do, so that files written there read right here.
// Names are raw bytes; values are returned and taken as raw bytes.
namespace profile {

// Raised when the file cannot be written; what() is the path of the file.
class WriteRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a read takes the file from.
enum class Source {
    // The file on disk: looked at, and parsed again only when it changed.
    Disk,
    // The version that this process last read or wrote; the reads of one
    // access follow each other within microseconds, so one look suffices.
    Remembered,
};

// The value of key in section, or nothing when the file, section or key is
// missing. Unchanged files are parsed once and kept in memory.
std::optional<std::string> read(const std::string& path, const std::string& section,
                                const std::string& key, Source source = Source::Disk);

// Sets key in section to value, creating the file, section and key where
// missing, and replaces the file atomically.
void write(const std::string& path, const std::string& section, const std::string& key,
           const std::string& value);

// Makes every value written so far durable on disk.
void flush(const std::string& path);

} // namespace profile
