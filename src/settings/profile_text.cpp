#include "settings/profile_text.h"

#include "settings/code_page.h"
#include "settings/profile_changes.h"

#include <algorithm>

namespace settings {

namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether c is a blank that surrounds names and values: Windows takes the
// vertical tab, the form feed and the end-of-file mark Ctrl-Z for such too.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

// text without the blanks at both ends.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// text up to its first NUL. Windows takes names and values as texts that a
// NUL ends, after it has found them on the whole line.
std::string_view untilNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// text without one pair of quotes (" or ') that encloses all of it.
std::string_view unquoted(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

// The section name of a line's trimmed content, as Windows takes it: what
// stands between the "[" and the last "]"; nothing when the line is no
// section line, as one whose "]" a hand edit lost, which leaves its keys in
// the section before.
std::optional<std::string_view> sectionName(std::string_view content) {
    if (!content.starts_with('['))
        return std::nullopt;
    const std::size_t close = content.rfind(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return untilNul(trimmed(content.substr(1, close - 1)));
}

// Where the line after the one that ends at lineEnd begins: CR, LF and CR LF
// each end a line, as they do for Windows, whatever editor saved the file.
std::size_t nextLine(std::string_view text, std::size_t lineEnd) {
    if (lineEnd == text.size())
        return lineEnd;
    return text.substr(lineEnd, 2) == "\r\n" ? lineEnd + 2 : lineEnd + 1;
}

// The line end that must come before text added after text: none at the
// start of a line, CRLF after a line that lacks its end.
std::string_view lineEndBefore(const std::string& text) {
    if (text.empty() || text.back() == '\n' || text.back() == '\r')
        return "";
    return "\r\n";
}

// The length of the UTF-8 byte order mark that some editors put first.
std::size_t byteOrderMarkLength(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

} // namespace

ProfileText::ProfileText(std::string fileBytes) : utf16_(settings::byteOrderOf(fileBytes)) {
    if (utf16_) {
        // Encoded anew, so that a file and its edits are written alike: the
        // same but for an odd last byte, which is no character.
        bytes_ = settings::utf8FromUtf16(fileBytes, *utf16_);
        fileBytes_ = settings::utf16FromUtf8(bytes_, *utf16_);
    } else {
        bytes_ = std::move(fileBytes);
        // Windows-1252 only where the file holds no UTF-8 at all: a file that
        // holds both already reads right in UTF-8 only here.
        windows1252_ = byteOrderMarkLength(bytes_) == 0 && !settings::isValidUtf8(bytes_) &&
                       !settings::holdsUtf8Beyond7Bit(bytes_);
    }
    parse();
}

ProfileText::ProfileText(std::string text, const ProfileText& formOf)
    : bytes_(std::move(text)), utf16_(formOf.utf16_), windows1252_(formOf.windows1252_) {
    if (utf16_)
        fileBytes_ = settings::utf16FromUtf8(bytes_, *utf16_);
    parse();
}

void ProfileText::parse() {
    keys_.clear();
    sections_.clear();
    firstSection_.clear();
    Section* current = nullptr; // keys before any section belong to none
    std::size_t lineBegin = byteOrderMarkLength(bytes_);
    const std::string_view text(bytes_);
    while (lineBegin < text.size()) {
        std::size_t lineEnd = lineBegin;
        while (lineEnd < text.size() && text[lineEnd] != '\n' && text[lineEnd] != '\r')
            ++lineEnd;
        const std::size_t next = nextLine(text, lineEnd);
        const std::string_view content = trimmed(text.substr(lineBegin, lineEnd - lineBegin));
        const std::size_t contentBegin = static_cast<std::size_t>(content.data() - text.data());

        if (const auto name = sectionName(content)) {
            firstSection_.try_emplace(std::string(*name), sections_.size());
            current = &sections_.emplace_back(Section{keys_.size(), keys_.size(), next});
        } else if (current && !content.empty() && !content.starts_with(';')) {
            const std::size_t equals = content.find('=');
            const bool hasEquals = equals != std::string_view::npos;
            const std::string_view name = untilNul(trimmed(content.substr(0, equals)));
            const std::size_t nameBegin = static_cast<std::size_t>(name.data() - text.data());
            const std::size_t valueBegin = hasEquals ? contentBegin + equals + 1 : lineEnd;
            keys_.push_back({nameBegin, nameBegin + name.size(), valueBegin, lineEnd, hasEquals});
            current->endKey = keys_.size();
            current->insertAt = next;
        }
        lineBegin = next;
    }
}

std::optional<std::string_view> ProfileText::value(std::string_view section,
                                                   std::string_view key) const {
    const auto index = keyIndex(section, key);
    return index ? valueAt(*index) : std::nullopt;
}

std::optional<std::string_view> ProfileText::valueAt(std::size_t index) const {
    const KeyLine& line = keys_[index];
    if (!line.hasEquals)
        return std::nullopt;
    return unquoted(untilNul(trimmed(
        std::string_view(bytes_.data() + line.valueBegin, line.valueEnd - line.valueBegin))));
}

ProfileText ProfileText::applied(const Changes& changes) const {
    // Where each change goes: over a value that exists, after the last key
    // of an existing section, or into a section that is new.
    struct Replacement {
        std::size_t begin;
        std::size_t end;
        bool addEquals; // to a key line without "="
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
            const KeyLine& line = keys_[*index];
            replacements.push_back({line.valueBegin, line.valueEnd, !line.hasEquals, &write});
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
    auto addKeyLines = [this, &out](const std::vector<const Write*>& keys) {
        for (const Write* write : keys)
            out.append(lineEndBefore(out))
                .append(write->key)
                .append("=")
                .append(inFileForm(write->value))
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
            if (replacement->addEquals)
                out.push_back('=');
            out.append(inFileForm(replacement->write->value));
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
    return ProfileText(std::move(out), *this);
}

std::string ProfileText::inFileForm(const std::string& value) const {
    // What the reader would take for Windows-1252 becomes the UTF-8 of it,
    // so that it reads back the same from the UTF-16 file.
    if (utf16_)
        return settings::isValidUtf8(value) ? value : settings::utf8FromWindows1252(value);
    // Windows shows the values of a file from there in its code page. One
    // that the code page cannot hold is kept in UTF-8, which reads right
    // here, and so is one whose code page bytes would read as UTF-8.
    if (windows1252_)
        if (const auto bytes = settings::windows1252FromUtf8(value);
            bytes && (*bytes == value || !settings::isValidUtf8(*bytes)))
            return *bytes;
    return value;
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

std::string storedForm(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    if (!value.empty() &&
        (isBlank(value.front()) || isBlank(value.back()) || unquoted(value).size() != value.size()))
        return '"' + value + '"';
    return value;
}

std::string_view storedValue(std::string_view text) {
    return unquoted(trimmed(text));
}

} // namespace settings
