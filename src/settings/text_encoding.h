#pragma once

#include <string>
#include <string_view>

namespace settings {

// A stored value as UTF-8 text: the bytes themselves where they are valid
// UTF-8, otherwise their Windows-1252, the code page in which Windows keeps
// German texts, made UTF-8 in buffer. Most values are UTF-8 already and are
// not copied.
std::string_view storedTextInUtf8(std::string_view bytes, std::string& buffer);

} // namespace settings
