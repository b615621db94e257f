/*
 * Returns a view either of the caller's bytes or of buffer, so both must outlive the result.
 */
#include "settings/text_encoding.h"

#include "settings/code_page.h"

namespace settings {

std::string_view storedTextInUtf8(std::string_view bytes, std::string& buffer) {
    if (settings::isValidUtf8(bytes))
        return bytes;
    buffer = settings::utf8FromWindows1252(bytes);
    return buffer;
}

} // namespace settings
