#pragma once

#include <QString>

#include <string_view>

// A stored value as text: UTF-8 where the bytes are valid UTF-8, otherwise
// Windows-1252, the code page in which Windows keeps German texts.
QString decodeStoredText(std::string_view bytes);
