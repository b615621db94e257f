#pragma once

#include <cstdint>

// A colour as the settings file stores it: 0x00BBGGRR for a plain colour,
// 0xFF000000 plus an index for a colour of the desktop's palette.
using StoredColor = std::int32_t;

inline constexpr StoredColor buttonFaceColor = static_cast<StoredColor>(0xFF00000F);
inline constexpr StoredColor noColor = 0x1FFFFFFF;
