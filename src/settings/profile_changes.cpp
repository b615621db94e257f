#include "settings/profile_changes.h"

#include "settings/profile_text.h"

namespace settings {

std::size_t Changes::Hash::operator()(const NameView& name) const {
    return NameHash()(name.section) * 31 + NameHash()(name.key);
}

bool Changes::Equal::operator()(const NameView& a, const NameView& b) const {
    return NameEqual()(a.section, b.section) && NameEqual()(a.key, b.key);
}

Changes::Changes() : Changes(std::make_shared<const ProfileText>()) {}

Changes::Changes(std::shared_ptr<const ProfileText> base) : base_(std::move(base)) {}

void Changes::set(std::string_view section, std::string_view key, std::string value) {
    value = storedForm(std::move(value));
    // Where the key's write is, or goes when it is the first.
    std::size_t position = writes_.size();
    if (const auto line = base_->keyIndex(section, key)) {
        if (writeOfBaseKey_.empty())
            writeOfBaseKey_.resize(base_->keyCount());
        std::uint32_t& slot = writeOfBaseKey_[*line];
        if (slot == 0)
            slot = static_cast<std::uint32_t>(position + 1);
        position = slot - 1;
    } else if (const auto found = newKeys_.find(NameView(section, key)); found != newKeys_.end()) {
        position = found->second;
    } else {
        newKeys_.emplace(Name{std::string(section), std::string(key)}, position);
    }
    if (position < writes_.size())
        writes_[position].value = std::move(value);
    else
        writes_.push_back({std::string(section), std::string(key), std::move(value)});
}

std::optional<std::string_view> Changes::value(std::string_view section,
                                               std::string_view key) const {
    if (const auto line = base_->keyIndex(section, key)) {
        if (!writeOfBaseKey_.empty() && writeOfBaseKey_[*line] != 0)
            return storedValue(writes_[writeOfBaseKey_[*line] - 1].value);
        return base_->valueAt(*line);
    }
    const auto found = newKeys_.find(NameView(section, key));
    if (found == newKeys_.end())
        return std::nullopt;
    // Blanks and one enclosing quote pair are dropped here too, so a written "a" already reads as
    // a before commit.
    return storedValue(writes_[found->second].value);
}

} // namespace settings
