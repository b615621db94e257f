#include "profile_changes.h"

#include "profile_text.h"

namespace profile {

std::size_t Changes::Hash::operator()(const NameView& name) const {
    return NameHash()(name.section) * 31 + NameHash()(name.key);
}

bool Changes::Equal::operator()(const NameView& a, const NameView& b) const {
    return NameEqual()(a.section, b.section) && NameEqual()(a.key, b.key);
}

void Changes::set(std::string_view section, std::string_view key, std::string value) {
    makeSingleLine(value);
    if (const auto found = index_.find(NameView(section, key)); found != index_.end()) {
        writes_[found->second].value = std::move(value);
        return;
    }
    index_.emplace(Name{std::string(section), std::string(key)}, writes_.size());
    writes_.push_back({std::string(section), std::string(key), std::move(value)});
}

std::optional<std::string_view> Changes::value(std::string_view section,
                                               std::string_view key) const {
    const auto found = index_.find(NameView(section, key));
    if (found == index_.end())
        return std::nullopt;
    return storedValue(writes_[found->second].value);
}

} // namespace profile
