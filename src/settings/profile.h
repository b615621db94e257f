#pragma once

#include "settings/profile_changes.h"
#include "settings/profile_text.h"

#include <memory>
#include <stdexcept>
#include <string>

// Reads and writes an initialization file the way the Windows profile
// functions do, so that files written there read right here. Names are raw
// bytes; values are returned and taken as raw bytes.
namespace settings {

// Raised when the file cannot be written; what() is the path of the file.
class WriteRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by commit when the file is no longer the one that the changes were
// made over; what() is the path of the file.
class ChangedSinceRead : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file at path as it is on disk now; an empty text when it is missing
// or cannot be read. A version is parsed once and kept while the file stays
// unchanged, and a change by anyone else is noticed at the next call.
std::shared_ptr<const ProfileText> current(const std::string& path);

// Raises WriteRefused when the file at path cannot be written now: it is no
// plain file, it is read-only, or its folder cannot be written.
void checkWritable(const std::string& path);

// What a commit does where the file has changed since the changes' base was
// read, by another instance or another program.
enum class IfChanged {
    // Makes the changes over the file as it now is, so that the other
    // writes survive: for changes that follow from nothing read.
    Merge,
    // Writes nothing and raises ChangedSinceRead, so that the access can be
    // made anew over the file as it now is: for changes that may follow from
    // what was read.
    Refuse,
};

// Makes the changes in the file at path, creating it where missing, in one
// atomic replace that is on the disk when this returns: a crash at any
// moment leaves the file as it was or with all of them. Whether the file
// changed since the changes' base was read is decided under the lock that
// every writer takes. Raises WriteRefused with the file left as it was.
void commit(const std::string& path, const Changes& changes,
            IfChanged ifChanged = IfChanged::Merge);

} // namespace settings
