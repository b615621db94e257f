#include "profile_text.h"

#include "profile_changes.h"

#include <algorithm>

namespace profile {

namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether c is a blank that surrounds names and values.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// text without the blanks at both ends.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// text without one pair of quotes (" or ') that encloses all of it.
std::string_view unquoted(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

// The section name of a header line's text after its "[": up to "]", or to
// the end of the line when a hand edit lost the "]".
std::string_view headerName(std::string_view afterBracket) {
    return trimmed(afterBracket.substr(0, afterBracket.find(']')));
}

// The line end that must come before text added after text: none at the
// start of a line, CRLF after a line that lacks its end, and only LF after a
// lone CR, which would otherwise become part of that line's value.
std::string_view lineEndBefore(const std::string& text) {
    if (text.empty() || text.back() == '\n')
        return "";
    return text.back() == '\r' ? "\n" : "\r\n";
}

// The length of the UTF-8 byte order mark that some editors put first.
std::size_t byteOrderMarkLength(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

} // namespace

ProfileText::ProfileText(std::string bytes) : bytes_(std::move(bytes)) {
    parse();
}

void ProfileText::parse() {
    keys_.clear();
    sections_.clear();
    firstSection_.clear();
    Section* current = nullptr; // keys before any section belong to none
    std::size_t lineBegin = byteOrderMarkLength(bytes_);
    while (lineBegin < bytes_.size()) {
        const std::size_t newline = bytes_.find('\n', lineBegin);
        const std::size_t next = newline == std::string::npos ? bytes_.size() : newline + 1;
        std::size_t contentEnd = newline == std::string::npos ? bytes_.size() : newline;
        if (contentEnd > lineBegin && bytes_[contentEnd - 1] == '\r')
            --contentEnd;
        const std::string_view line(bytes_.data() + lineBegin, contentEnd - lineBegin);
        const std::string_view content = trimmed(line);
        const std::size_t equals = line.find('=');

        if (content.starts_with('[')) {
            firstSection_.try_emplace(std::string(headerName(content.substr(1))), sections_.size());
            current = &sections_.emplace_back(Section{keys_.size(), keys_.size(), next});
        } else if (current && !content.starts_with(';') && equals != std::string_view::npos) {
            const std::string_view name = trimmed(line.substr(0, equals));
            const std::size_t nameBegin = static_cast<std::size_t>(name.data() - bytes_.data());
            keys_.push_back(
                {nameBegin, nameBegin + name.size(), lineBegin + equals + 1, contentEnd});
            current->endKey = keys_.size();
            current->insertAt = next;
        }
        lineBegin = next;
    }
}

std::optional<std::string_view> ProfileText::value(std::string_view section,
                                                   std::string_view key) const {
    const auto index = keyIndex(section, key);
    return index ? std::optional(valueAt(*index)) : std::nullopt;
}

std::string_view ProfileText::valueAt(std::size_t index) const {
    const KeyLine& line = keys_[index];
    return storedValue(
        std::string_view(bytes_.data() + line.valueBegin, line.valueEnd - line.valueBegin));
}

ProfileText ProfileText::applied(const Changes& changes) const {
    // Where each change goes: over a value that exists, after the last key
    // of an existing section, or into a section that is new.
    struct Replacement {
        std::size_t begin;
        std::size_t end;
        const Write* write;
    };
    struct NewSection {
        std::string_view name;
        std::vector<const Write*> keys;
    };
    std::vector<Replacement> replacements;
    std::vector<std::vector<const Write*>> addedKeys(sections_.size());
    std::vector<NewSection> newSections;
    std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual> newSectionIndex;
    for (const Write& write : changes.writes()) {
        if (const auto index = keyIndex(write.section, write.key)) {
            replacements.push_back({keys_[*index].valueBegin, keys_[*index].valueEnd, &write});
        } else if (const auto found = firstSection_.find(write.section);
                   found != firstSection_.end()) {
            addedKeys[found->second].push_back(&write);
        } else {
            const auto [index, added] =
                newSectionIndex.try_emplace(write.section, newSections.size());
            if (added)
                newSections.push_back({write.section, {}});
            newSections[index->second].keys.push_back(&write);
        }
    }
    // Writes mostly come in the order of the file already.
    const auto byPlace = [](const Replacement& a, const Replacement& b) {
        return a.begin < b.begin;
    };
    if (!std::is_sorted(replacements.begin(), replacements.end(), byPlace))
        std::sort(replacements.begin(), replacements.end(), byPlace);

    std::string out;
    out.reserve(bytes_.size() + bytes_.size() / 8);
    auto addKeyLines = [&out](const std::vector<const Write*>& keys) {
        for (const Write* write : keys)
            out.append(lineEndBefore(out))
                .append(write->key)
                .append("=")
                .append(write->value)
                .append("\r\n");
    };
    std::size_t copied = 0;
    auto replacement = replacements.begin();
    // Sections lie in the order of their insertion places, and a value
    // never reaches past its section's. It may end there: an empty value on
    // a last line without its line end begins and ends at the end of the text.
    for (std::size_t s = 0; s <= sections_.size(); ++s) {
        const std::size_t insertAt = s < sections_.size() ? sections_[s].insertAt : bytes_.size();
        for (; replacement != replacements.end() && replacement->end <= insertAt; ++replacement) {
            out.append(bytes_, copied, replacement->begin - copied);
            out.append(replacement->write->value);
            copied = replacement->end;
        }
        out.append(bytes_, copied, insertAt - copied);
        copied = insertAt;
        if (s < sections_.size())
            addKeyLines(addedKeys[s]);
    }
    for (const NewSection& section : newSections) {
        out.append(lineEndBefore(out)).append("[").append(section.name).append("]\r\n");
        addKeyLines(section.keys);
    }
    return ProfileText(std::move(out));
}

std::optional<std::size_t> ProfileText::keyIndex(std::string_view section,
                                                 std::string_view key) const {
    const auto found = firstSection_.find(section);
    if (found == firstSection_.end())
        return std::nullopt;
    const Section& within = sections_[found->second];
    for (std::size_t k = within.firstKey; k < within.endKey; ++k) {
        const KeyLine& line = keys_[k];
        if (NameEqual()(
                std::string_view(bytes_).substr(line.nameBegin, line.nameEnd - line.nameBegin),
                key))
            return k;
    }
    return std::nullopt;
}

std::size_t NameHash::operator()(std::string_view name) const {
    // FNV-1a: names are short, and this needs no lower-case copy.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(lowerCase(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool NameEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerCase(a[i]) != lowerCase(b[i]))
            return false;
    return true;
}

void makeSingleLine(std::string& value) {
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
}

std::string_view storedValue(std::string_view text) {
    return unquoted(trimmed(text));
}

} // namespace profile
