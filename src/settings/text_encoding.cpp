#include "settings/text_encoding.h"

#include "settings/code_page.h"

std::string_view storedTextInUtf8(std::string_view bytes, std::string& buffer) {
    if (code_page::isValidUtf8(bytes))
        return bytes;
    buffer = code_page::utf8FromWindows1252(bytes);
    return buffer;
}
