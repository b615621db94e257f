#pragma once

#include <cstdint>
#include <string_view>

namespace settings {

// The integer that a stored text stands for: decimal or hexadecimal ("$1F",
// "0x1F", "x1F"), after leading blanks and one sign; fallback when the text
// is anything else or out of the 32-bit range.
std::int32_t parseIniInteger(std::string_view text, std::int32_t fallback);

} // namespace settings
