/*
 * Converts whole files between UTF-16 and UTF-8 by way of code points, in the byte order that
 * byteOrderOf reads from the mark. The mark is converted like any other character, so it survives
 * the way there and back.
 */
#include "settings/utf16_text.h"

#include "settings/code_page.h"

namespace settings {

namespace {

// Needs i + 1 inside bytes. The bytes FF FE read as little endian give 0xFEFF.
char16_t unitAt(std::string_view bytes, std::size_t i, ByteOrder order) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return order == ByteOrder::LittleEndian ? static_cast<char16_t>(second << 8 | first)
                                            : static_cast<char16_t>(first << 8 | second);
}

void appendUnit(std::string& out, char16_t unit, ByteOrder order) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    if (order == ByteOrder::LittleEndian)
        out.append({low, high});
    else
        out.append({high, low});
}

bool isHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The code point of the UTF-8 sequence at text[i], a lone surrogate's
// included, which it passes; nothing when none begins there.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    // Moves i only on success, so that a caller can still treat the byte at i in another way.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t codePoint = lead;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    else if (lead >= 0x80)
        return std::nullopt;
    if (text.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, and values past the Unicode range, such as F4
    // 90 80 80 for 0x110000.
    if (codePoint < smallest || codePoint > 0x10FFFF)
        return std::nullopt;
    i += length;
    return codePoint;
}

} // namespace

std::optional<ByteOrder> byteOrderOf(std::string_view fileBytes) {
    if (fileBytes.starts_with("\xFF\xFE"))
        return ByteOrder::LittleEndian;
    if (fileBytes.starts_with("\xFE\xFF"))
        return ByteOrder::BigEndian;
    return std::nullopt;
}

std::string utf8FromUtf16(std::string_view fileBytes, ByteOrder order) {
    std::string text;
    text.reserve(fileBytes.size());
    for (std::size_t i = 0; i + 1 < fileBytes.size(); i += 2) {
        const char16_t unit = unitAt(fileBytes, i, order);
        // A pair needs four bytes from i on. A high surrogate without its low one falls through
        // and is written alone, and the unit after it is then read afresh.
        if (isHighSurrogate(unit) && i + 3 < fileBytes.size()) {
            const char16_t low = unitAt(fileBytes, i + 2, order);
            if (isLowSurrogate(low)) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                settings::appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        settings::appendUtf8(text, unit);
    }
    return text;
}

std::string utf16FromUtf8(std::string_view text, ByteOrder order) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        auto c = nextCodePoint(text, i);
        // The failed call left i in place, so this takes that one byte and steps past it, which
        // keeps the loop moving.
        if (!c)
            c = settings::fromWindows1252(static_cast<unsigned char>(text[i++]));
        if (*c >= 0x10000) {
            // The reverse of the joining above: 0x1F600 less 0x10000 is 0xF600, whose upper bits
            // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            appendUnit(out, static_cast<char16_t>(0xD800 + ((*c - 0x10000) >> 10)), order);
            appendUnit(out, static_cast<char16_t>(0xDC00 + ((*c - 0x10000) & 0x3FF)), order);
        } else {
            appendUnit(out, static_cast<char16_t>(*c), order);
        }
    }
    return out;
}

} // namespace settings
