#pragma once

#include "profile_changes.h"
#include "profile_text.h"

#include <memory>
#include <stdexcept>
#include <string>

// Reads and writes an initialization file the way the Windows profile
// functions do, so that files written there read right here. Names are raw
// bytes; values are returned and taken as raw bytes.
namespace profile {

// Raised when the file cannot be written; what() is the path of the file.
class WriteRefused : public std::runtime_error {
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

// Makes the changes in the file at path, creating it where missing, in one
// atomic replace that is on the disk when this returns: a crash at any
// moment leaves the file as it was or with all of them. Under the folder's
// lock the file is read again if it changed, so that another instance's
// writes survive. Raises WriteRefused with the file left as it was.
void commit(const std::string& path, const Changes& changes);

} // namespace profile
