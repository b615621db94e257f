#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two 8-bit forms a settings file comes in: UTF-8, and Windows-1252,
// the code page in which Windows keeps German texts.
namespace settings {

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing beyond U+10FFFF, no sequence cut short.
bool isValidUtf8(std::string_view bytes);

// Whether bytes hold at least one well-formed UTF-8 sequence beyond ASCII,
// such as a value that an earlier write added to a file from Windows.
bool holdsUtf8Beyond7Bit(std::string_view bytes);

// The character of one Windows-1252 byte. The five bytes that the code page
// leaves undefined keep their C1 code points, so no byte is lost.
char16_t fromWindows1252(unsigned char byte);

// The UTF-8 of Windows-1252 bytes.
std::string utf8FromWindows1252(std::string_view bytes);

// The Windows-1252 bytes of UTF-8 text; nothing when it is no valid UTF-8
// or holds a character that the code page lacks.
std::optional<std::string> windows1252FromUtf8(std::string_view utf8);

// Appends the UTF-8 of code point c, a lone surrogate included.
void appendUtf8(std::string& out, char32_t c);

} // namespace settings
