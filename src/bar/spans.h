#pragma once

#include <algorithm>
#include <cstdint>

// Spans on one axis of the screen, computed wide: a stored position may be
// anywhere in the 32-bit range.

// The length that two spans share, 0 when they do not meet.
inline std::int64_t overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                            std::int64_t otherLength) {
    const std::int64_t from = std::max(start, otherStart);
    const std::int64_t to = std::min(start + length, otherStart + otherLength);
    return std::max<std::int64_t>(to - from, 0);
}

// The start of a span moved the shortest way into the area's span; a span
// longer than the area keeps its start within it.
inline std::int64_t startWithin(std::int64_t start, std::int64_t length, std::int64_t areaStart,
                                std::int64_t areaLength) {
    const std::int64_t lastStart = areaStart + areaLength - length;
    if (length > areaLength)
        return areaStart;
    return std::clamp(start, areaStart, lastStart);
}
