#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace profile {

struct Write {
    std::string section;
    std::string key;
    std::string value; // on one line, as it goes into the file
};

// The writes of one access, kept until they go to the file together. Each
// key is held once, at the place of its first write, with the value written
// last; names match regardless of ASCII case, as in the file.
class Changes {
public:
    void set(std::string_view section, std::string_view key, std::string value);

    // What a key written here reads back as once in the file; nothing for a
    // key not written. It lives until the next set.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    const std::vector<Write>& writes() const { return writes_; }
    bool empty() const { return writes_.empty(); }

private:
    struct Name {
        std::string section;
        std::string key;
    };
    // A name to look up without copying it.
    struct NameView {
        NameView(std::string_view s, std::string_view k) : section(s), key(k) {}
        NameView(const Name& name) : section(name.section), key(name.key) {}
        std::string_view section;
        std::string_view key;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const NameView& name) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const NameView& a, const NameView& b) const;
    };

    std::vector<Write> writes_;
    std::unordered_map<Name, std::size_t, Hash, Equal> index_;
};

} // namespace profile
