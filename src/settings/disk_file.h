#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// What the settings need of the system to keep their file on disk: telling
// its versions apart, reading it, and replacing it under a lock that every
// writer takes. Each system implements it in its own folder, with
// checkWritable of profile.h.
namespace settings {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t fileNumber = 0;
    std::int64_t size = -1;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

struct FileVersion {
    FileIdentity identity;
    // False while a change in the same clock tick could still leave the
    // identity as it is; the bytes must then be compared before they are
    // trusted.
    bool settled = false;
};

struct FileContent {
    std::string bytes;
    FileVersion version;
};

// The version of the plain file at path; nothing when there is none.
std::optional<FileVersion> versionOf(const std::string& path);

// All bytes of the plain file at path and the version they are of; nothing
// when it cannot be read or is no plain file.
std::optional<FileContent> readFile(const std::string& path);

// The replace of the file at path, under the writers' lock from its start
// to its end. Raises WriteRefused with the path when the lock cannot be had
// or the file may not be changed.
class FileReplace {
public:
    explicit FileReplace(const std::string& path);
    ~FileReplace();
    FileReplace(const FileReplace&) = delete;
    FileReplace& operator=(const FileReplace&) = delete;

    // The version of the file as it is now; nothing while it does not exist.
    std::optional<FileVersion> existing() const;

    // The bytes of the existing file, read under the lock; nothing when they
    // cannot be read. The file that they are of is the one replaced.
    std::optional<FileContent> read();

    // Puts bytes in the place of the file in one step that is on the disk
    // when this returns, so that readers and crashes see the old file or the
    // new one, never a mix. Returns the new file's version.
    FileVersion replace(const std::string& bytes);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace settings
