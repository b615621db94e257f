#include "profile_text.h"

namespace profile {

namespace {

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

// text in ASCII lower case; names match regardless of ASCII case only.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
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

// value with every line break made a blank, so that a written value can
// neither end its line early nor bring in keys of its own.
std::string singleLine(std::string_view value) {
    std::string result(value);
    for (char& c : result)
        if (c == '\r' || c == '\n')
            c = ' ';
    return result;
}

// The line end that must come before text added at offset: none at the start
// of a line, CRLF after a last line that lacks its end, and only LF after a
// lone CR, which would otherwise become part of that line's value.
std::string_view lineEndBefore(const std::string& bytes, std::size_t offset) {
    if (offset == 0 || bytes[offset - 1] == '\n')
        return "";
    return bytes[offset - 1] == '\r' ? "\n" : "\r\n";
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
            firstSection_.try_emplace(lowered(headerName(content.substr(1))), sections_.size());
            current = &sections_.emplace_back(Section{{}, next});
        } else if (current && !content.starts_with(';') && equals != std::string_view::npos) {
            current->keys.push_back(
                {lowered(trimmed(line.substr(0, equals))), lineBegin + equals + 1, contentEnd});
            current->insertAt = next;
        }
        lineBegin = next;
    }
}

std::optional<std::string> ProfileText::value(std::string_view section,
                                              std::string_view key) const {
    const KeyLine* line = findKey(section, key);
    if (!line)
        return std::nullopt;
    const std::string_view raw(bytes_.data() + line->valueBegin, line->valueEnd - line->valueBegin);
    return std::string(unquoted(trimmed(raw)));
}

void ProfileText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string text = singleLine(value);
    if (auto* line = const_cast<KeyLine*>(findKey(section, key))) {
        const std::size_t begin = line->valueBegin;
        const std::size_t end = line->valueEnd;
        bytes_.replace(begin, end - begin, text);
        shiftOffsets(end, static_cast<std::ptrdiff_t>(text.size()) -
                              static_cast<std::ptrdiff_t>(end - begin));
        line->valueBegin = begin;
        line->valueEnd = begin + text.size();
        return;
    }

    Section& target = sections_[sectionIndex(section)];
    const std::size_t at = target.insertAt;
    const std::string prefix = std::string(lineEndBefore(bytes_, at)) + std::string(key) + "=";
    const std::string added = prefix + text + "\r\n";
    bytes_.insert(at, added);
    // A value that ends where the new line goes in (a last line without its
    // line end) stays where it is.
    shiftOffsets(at + 1, static_cast<std::ptrdiff_t>(added.size()));
    target.keys.push_back({lowered(key), at + prefix.size(), at + prefix.size() + text.size()});
    target.insertAt = at + added.size();
}

const ProfileText::KeyLine* ProfileText::findKey(std::string_view section,
                                                 std::string_view key) const {
    const auto found = firstSection_.find(lowered(section));
    if (found == firstSection_.end())
        return nullptr;
    const std::string name = lowered(key);
    for (const KeyLine& line : sections_[found->second].keys)
        if (line.name == name)
            return &line;
    return nullptr;
}

std::size_t ProfileText::sectionIndex(std::string_view section) {
    const auto [found, added] = firstSection_.try_emplace(lowered(section), sections_.size());
    if (added) {
        const std::size_t end = bytes_.size();
        bytes_ += lineEndBefore(bytes_, end);
        // The last section's new keys now go after the line end just added.
        if (!sections_.empty() && sections_.back().insertAt == end)
            sections_.back().insertAt = bytes_.size();
        bytes_.append("[").append(section).append("]\r\n");
        sections_.push_back({{}, bytes_.size()});
    }
    return found->second;
}

void ProfileText::shiftOffsets(std::size_t from, std::ptrdiff_t by) {
    for (Section& section : sections_) {
        // A section's keys all lie before its insertAt.
        if (section.insertAt < from)
            continue;
        section.insertAt += by;
        for (KeyLine& line : section.keys) {
            if (line.valueBegin >= from)
                line.valueBegin += by;
            if (line.valueEnd >= from)
                line.valueEnd += by;
        }
    }
}

} // namespace profile
