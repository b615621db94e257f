/*
 * Converts between UTF-8 and Windows-1252 and checks bytes for UTF-8. One strict decoder,
 * nextCodePoint, serves both checks and the conversion to Windows-1252. It moves the index only on
 * success, so its callers decide what a bad byte means: isValidUtf8 and windows1252FromUtf8 give
 * up, while holdsUtf8Beyond7Bit steps over it. The other direction goes byte by byte through the
 * table and appendUtf8, and has no failing input.
 */
#include "settings/code_page.h"

#include <array>

namespace settings {

namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of character c; nothing when the code page lacks it.
std::optional<char> windows1252Byte(char32_t c) {
    // Outside 0x80 to 0x9F the code page agrees with Unicode, so the code point is the byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The table index gives the byte: 0x20AC stands at index 0 and becomes 0x80.
    for (std::size_t i = 0; i < windows1252High.size(); ++i)
        if (windows1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// The code point of the well-formed UTF-8 sequence at bytes[i], which it
// passes; nothing when none begins there.
std::optional<char32_t> nextCodePoint(std::string_view bytes, std::size_t& i) {
    // Callers must pass i below bytes.size(); it is not checked here.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length;
    char32_t codePoint;
    // The least value that needs this length. Anything below it is an overlong form: 0xC0 0x80
    // decodes to 0, under 0x80, and is rejected.
    char32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Keeps bytes[i + k] in the loop below within the view when a sequence is cut short.
    if (bytes.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: 0xC3 0xA4 starts with 3, then 3 << 6 | 0x24 gives
        // 0xE4.
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    i += length;
    return codePoint;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // Settings files are mostly ASCII, which needs no decoding.
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            ++i;
        else if (!nextCodePoint(bytes, i))
            return false;
    }
    return true;
}

bool holdsUtf8Beyond7Bit(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            ++i;
        else if (nextCodePoint(bytes, i))
            return true;
        else
            ++i;
    }
    return false;
}

char16_t fromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : byte;
}

std::string utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        appendUtf8(out, fromWindows1252(static_cast<unsigned char>(byte)));
    return out;
}

std::optional<std::string> windows1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextCodePoint(utf8, i);
        const auto byte = c ? windows1252Byte(*c) : std::nullopt;
        if (!byte)
            return std::nullopt;
        out.push_back(*byte);
    }
    return out;
}

// Callers must keep c at or below 0x10FFFF; larger values are not caught.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // 0xE4 becomes 0xC3 0xA4: the bits above the low six go into the lead byte, the low six
        // into the second.
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace settings
