#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace settings {

class ProfileText;

struct Write {
    std::string section;
    std::string key;
    std::string value; // on one line, as it goes into the file
};

// The writes of one access over the file as the access first saw it, kept
// until they go to the file together. Each key is held once, at the place
// of its first write, with the value written last; names match regardless
// of ASCII case, as in the file.
class Changes {
public:
    // Over an empty file.
    Changes();
    explicit Changes(std::shared_ptr<const ProfileText> base);

    void set(std::string_view section, std::string_view key, std::string value);

    // A key as the access reads it: what its last write here reads back as
    // once in the file, or else its value in the base; nothing when neither
    // has it. It lives until the next set.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;

    // The file as the access first saw it.
    const ProfileText& base() const { return *base_; }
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

    std::shared_ptr<const ProfileText> base_;
    std::vector<Write> writes_;
    // For each key line of the base, one more than the position of its write
    // in writes_, or 0; so that a key of the file is found with the one
    // lookup that reads it anyway. Sized at the first write.
    std::vector<std::uint32_t> writeOfBaseKey_;
    // The position in writes_ of each key that the base lacks.
    std::unordered_map<Name, std::size_t, Hash, Equal> newKeys_;
};

} // namespace settings
