#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The value held within the 32-bit range, at its ends instead of
// overflowing, so that an absurd width or entry number in the settings file
// gives a huge bar rather than undefined arithmetic.
inline std::int32_t heldToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
