/*
 * Turns stored bytes into a QString by way of UTF-8.
 */
#include "settings/stored_text.h"

#include "settings/text_encoding.h"

namespace settings {

QString decodeStoredText(std::string_view bytes) {
    // Must outlive text, which may point into it.
    std::string buffer;
    const std::string_view text = storedTextInUtf8(bytes, buffer);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace settings
