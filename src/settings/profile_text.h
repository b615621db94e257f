#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

// The bytes of an initialization file with an index of its sections and keys.
// A value is set by editing the bytes where it stands, so every byte that is
// not part of it stays as it was.
class ProfileText {
public:
    explicit ProfileText(std::string bytes = {});

    const std::string& bytes() const { return bytes_; }

    // The value of the first key named key in the first section named
    // section, without surrounding blanks or one pair of enclosing quotes.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces that value, or adds the key after the last key of its section,
    // or adds the section at the end. New lines end in CRLF.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    struct KeyLine {
        std::string name; // lower case
        std::size_t valueBegin;
        std::size_t valueEnd;
    };
    struct Section {
        std::vector<KeyLine> keys;
        std::size_t insertAt; // just after its last key line, or its header line
    };

    void parse();
    const KeyLine* findKey(std::string_view section, std::string_view key) const;
    std::size_t sectionIndex(std::string_view section);
    void shiftOffsets(std::size_t from, std::ptrdiff_t by);

    std::string bytes_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> firstSection_; // lower-case name
};

} // namespace profile
