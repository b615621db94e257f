#include "text_encoding.h"

#include "code_page.h"

std::string storedTextInUtf8(std::string_view bytes) {
    if (code_page::isValidUtf8(bytes))
        return std::string(bytes);
    return code_page::utf8FromWindows1252(bytes);
}
