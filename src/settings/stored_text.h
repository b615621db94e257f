#pragma once

#include <QString>

#include <string_view>

namespace settings {

// A stored value as the text that the program shows and edits.
QString decodeStoredText(std::string_view bytes);

} // namespace settings
