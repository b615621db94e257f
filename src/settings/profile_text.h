#pragma once

#include "settings/utf16_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace settings {

class Changes;

// Hashing and comparing section and key names as the file compares them:
// ASCII letters regardless of case, every other byte as it is.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// The text of an initialization file with an index of its sections and keys.
// Values are set by editing the text where they stand, so every byte that is
// not part of a set value stays as it was.
//
// The file keeps its form: a UTF-16 file (with its byte order mark) is held
// as UTF-8 and written back as UTF-16; an 8-bit file that holds
// Windows-1252 takes the values that the code page can hold in it.
class ProfileText {
public:
    explicit ProfileText(std::string fileBytes = {});

    // The text as it is read and edited: the file's bytes, or the UTF-8 of a
    // UTF-16 file.
    const std::string& bytes() const { return bytes_; }
    // The bytes that go into the file.
    const std::string& fileBytes() const { return utf16_ ? fileBytes_ : bytes_; }

    // The value of the first key named key in the first section named
    // section, without surrounding blanks or one pair of enclosing quotes.
    // It lives as long as the text.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // The same in two steps: the number of that key's line among all key
    // lines of the text, then the value on line number index. A key line
    // without "=" has no value, and hides the key's later lines all the same.
    std::optional<std::size_t> keyIndex(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> valueAt(std::size_t index) const;
    std::size_t keyCount() const { return keys_.size(); }

    // The text with the changes made, as setting them one after the other
    // would make it: a value is replaced where it stands, a new key goes
    // after the last key of its section, a new section at the end. New lines
    // end in CRLF. Takes one pass over the bytes however many changes there are.
    ProfileText applied(const Changes& changes) const;

private:
    struct KeyLine {
        std::size_t nameBegin;
        std::size_t nameEnd;
        // After the "=" up to the end of the line; the end of a line
        // without "=", where "=" and the value go.
        std::size_t valueBegin;
        std::size_t valueEnd;
        bool hasEquals;
    };
    struct Section {
        // Its key lines, keys_[firstKey] up to before keys_[endKey].
        std::size_t firstKey;
        std::size_t endKey;
        std::size_t insertAt; // just after its last key line, or its header line
    };

    // The text of an edit of formOf, in formOf's form.
    ProfileText(std::string text, const ProfileText& formOf);

    void parse();
    // value as it goes into this file's text.
    std::string inFileForm(const std::string& value) const;

    std::string bytes_;
    std::optional<settings::ByteOrder> utf16_;
    std::string fileBytes_; // of a UTF-16 file only
    // Whether an 8-bit file holds text that is no UTF-8, as a file from
    // Windows does. It stays so through this process's edits, so that writes
    // made together and one at a time give the same file.
    bool windows1252_ = false;
    // The key lines of all sections in the order of the file, so that a
    // file of many small sections makes few allocations.
    std::vector<KeyLine> keys_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t, NameHash, NameEqual> firstSection_;
};

// A value as it is written, so that it reads back as it was: each line
// break or NUL, which would end its line early or bring in keys of its own,
// made a blank, and the whole enclosed in quotes where the reader would
// otherwise drop blanks at its ends or a pair of quotes around it.
std::string storedForm(std::string value);

// What a value on a line of the file reads as: without surrounding blanks
// or one pair of enclosing quotes.
std::string_view storedValue(std::string_view text);

} // namespace settings
