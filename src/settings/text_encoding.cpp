#include "text_encoding.h"

#include "code_page.h"

QString decodeStoredText(std::string_view bytes) {
    if (code_page::isValidUtf8(bytes))
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[static_cast<qsizetype>(i)] =
            QChar(code_page::fromWindows1252(static_cast<unsigned char>(bytes[i])));
    return text;
}
