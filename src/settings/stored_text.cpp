#include "settings/stored_text.h"

#include "settings/text_encoding.h"

QString decodeStoredText(std::string_view bytes) {
    return QString::fromStdString(storedTextInUtf8(bytes));
}
