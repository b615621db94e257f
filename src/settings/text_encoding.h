#pragma once

#include <string>
#include <string_view>

// A stored value as UTF-8 text: the bytes themselves where they are valid
// UTF-8, otherwise their Windows-1252, the code page in which Windows keeps
// German texts.
std::string storedTextInUtf8(std::string_view bytes);
