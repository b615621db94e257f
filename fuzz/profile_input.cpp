#include "profile_input.h"

#include "settings/code_page.h"
#include "settings/ini_integer.h"
#include "settings/profile_changes.h"
#include "settings/profile_text.h"
#include "settings/stored_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

struct Name {
    std::string_view section;
    std::string_view key;
};

// Keys the program reads, and one section that real files lack.
constexpr std::array<Name, 6> names{{
    {"Buttons", "Anzahl"},
    {"Ansicht", "FBreite"},
    {"Button_1", "Text"},
    {"Button_1", "Link"},
    {"Button_2", "Color"},
    {"Neu", "Wert"},
}};

std::string describe(std::string_view rule, const Name& name) {
    return std::string(rule) + " at [" + std::string(name.section) + "] " + std::string(name.key);
}

// The result of a plain decimal text ("  -12"), worked out independently of
// the reader; nothing for any other text.
std::optional<std::int64_t> plainDecimal(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::string checkValue(std::string_view stored, const Name& name) {
    const std::int32_t low = settings::parseIniInteger(stored, -9);
    const std::int32_t high = settings::parseIniInteger(stored, 7);
    if (const auto decimal = plainDecimal(stored)) {
        const bool inRange = *decimal >= INT32_MIN && *decimal <= INT32_MAX;
        if (inRange && (low != *decimal || high != *decimal))
            return describe("decimal misread", name);
        if (!inRange && (low != -9 || high != 7))
            return describe("out-of-range decimal not refused", name);
    }
    if (low != high && (low != -9 || high != 7))
        return describe("fallback mixed into a number", name);

    const QString text = settings::decodeStoredText(stored);
    const QByteArray utf8 = text.toUtf8();
    const std::string_view back(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // Either the bytes were UTF-8 and come back unchanged (Qt drops a leading
    // byte order mark, which shows nothing anyway), or every byte became one
    // Windows-1252 character.
    const bool sameBytes =
        back == stored || (stored.starts_with("\xEF\xBB\xBF") && back == stored.substr(3));
    if (!sameBytes && text.size() != static_cast<qsizetype>(stored.size()))
        return describe("text decoding lost bytes", name);
    return {};
}

// A value to write made from part of the input, as the program writes
// them: one line, in UTF-8. Blanks and quotes stay, for reading it back must
// give it unchanged whatever it holds.
std::string plainValue(std::string_view input, std::size_t from, std::size_t length) {
    std::string value(input.substr(std::min(from, input.size()), length));
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    if (!settings::isValidUtf8(value))
        std::erase_if(value, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return value;
}

// Whether two stored values read as the same text: a file from Windows holds
// in Windows-1252 what was written in UTF-8.
bool sameText(const std::optional<std::string_view>& a, const std::optional<std::string>& b) {
    return a.has_value() == b.has_value() &&
           (!a || settings::decodeStoredText(*a) == settings::decodeStoredText(*b));
}

} // namespace

std::string profileInputFault(std::string_view input) {
    settings::ProfileText text{std::string(input)};
    std::array<std::optional<std::string>, names.size()> before;
    for (std::size_t i = 0; i < names.size(); ++i) {
        before[i] = text.value(names[i].section, names[i].key);
        if (before[i])
            if (auto fault = checkValue(*before[i], names[i]); !fault.empty())
                return fault;
    }

    // The last byte decides which keys get written: up to three writes,
    // made one at a time and all at once.
    const auto control = input.empty() ? 0u : static_cast<unsigned char>(input.back());
    const unsigned writes = control & 3u;
    settings::Changes all;
    for (unsigned w = 0; w < writes; ++w) {
        const std::size_t target = (control >> (2 + 2 * w)) % names.size();
        const std::string value = plainValue(input, w * 7 + control, (control + w * 5) % 24);
        settings::Changes one;
        one.set(names[target].section, names[target].key, value);
        all.set(names[target].section, names[target].key, value);
        text = text.applied(one);
        before[target] = value;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!sameText(text.value(names[i].section, names[i].key), before[i]))
                return describe(i == target ? "written value reads back changed"
                                            : "a write changed another value",
                                names[i]);
    }
    if (settings::ProfileText{std::string(input)}.applied(all).fileBytes() != text.fileBytes())
        return "writes at once give other bytes than one at a time";

    // The edited bytes, read afresh, must say what the edited index says.
    const settings::ProfileText reread{text.fileBytes()};
    for (const Name& name : names)
        if (reread.value(name.section, name.key) != text.value(name.section, name.key))
            return describe("written file reads back differently", name);
    return {};
}
