#include "settings/ini_integer.h"

#include <algorithm>
#include <optional>
#include <string>

namespace settings {

namespace {

// The value of a hexadecimal digit, or nothing for any other character.
std::optional<std::uint32_t> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The 32-bit pattern of one or more hex digits, at most eight of them
// significant; nothing when anything else is there.
std::optional<std::uint32_t> hexPattern(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const auto digit = hexDigit(c);
        if (!digit)
            return std::nullopt;
        if (significant > 0 || *digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        value = value << 4 | *digit;
    }
    return value;
}

// The magnitude of one or more decimal digits, or nothing when anything else
// is there or the number exceeds limit.
std::optional<std::uint32_t> decimalMagnitude(std::string_view digits, std::uint32_t limit) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::int32_t parseIniInteger(std::string_view stored, std::int32_t fallback) {
    std::string text(stored);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");

    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    bool negative = false;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint32_t> magnitude;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        magnitude = hexPattern(rest.substr(1));
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        magnitude = hexPattern(rest.substr(2));
    else
        magnitude = decimalMagnitude(rest, negative ? 2147483648u : 2147483647u);
    if (!magnitude)
        return fallback;
    // Unsigned arithmetic, so that negating the pattern 0x80000000 wraps as
    // a 32-bit pattern does.
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

} // namespace settings
