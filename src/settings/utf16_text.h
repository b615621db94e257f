#pragma once

#include <optional>
#include <string>
#include <string_view>

// A settings file saved as UTF-16 with a byte order mark (Notepad's
// "Unicode"), held as UTF-8 while it is read and edited.
namespace settings {

enum class ByteOrder { LittleEndian, BigEndian };

// The byte order of bytes that begin with a UTF-16 byte order mark; nothing
// for any other file.
std::optional<ByteOrder> byteOrderOf(std::string_view fileBytes);

// UTF-16 bytes as UTF-8, the mark included. A lone surrogate keeps its
// three-byte form, so that fromUtf8 gives every unit back as it was; an odd
// last byte is no character and is left out.
std::string utf8FromUtf16(std::string_view fileBytes, ByteOrder order);

// UTF-8 text as UTF-16 bytes. A byte that begins no UTF-8 sequence is the
// Windows-1252 character it stands for, as the reader takes it.
std::string utf16FromUtf8(std::string_view text, ByteOrder order);

} // namespace settings
