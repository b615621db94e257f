#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The name that the text of a desktop entry gives in the language of
// locale, a locale as LC_MESSAGES names it (lang_COUNTRY.ENCODING@MODIFIER),
// by the desktop entry rules: "Name[lang_COUNTRY@MODIFIER]", then
// "Name[lang_COUNTRY]", "Name[lang@MODIFIER]", "Name[lang]" and "Name" of
// the group "[Desktop Entry]"; nothing when none of them has a value.
std::optional<QString> localizedEntryName(const QByteArray& text, const QString& locale);

// The name of the desktop entry at path in the desktop's language; nothing
// when the file cannot be read or gives no name.
std::optional<QString> desktopEntryName(const QString& path);

} // namespace platform
