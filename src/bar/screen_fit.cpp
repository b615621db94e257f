#include "screen_fit.h"

#include "int32_range.h"

#include <algorithm>

namespace {

// The length that two spans share, 0 when they do not meet; computed wide,
// as a stored place may be anywhere in the 32-bit range.
std::int64_t overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                     std::int64_t otherLength) {
    const std::int64_t from = std::max(start, otherStart);
    const std::int64_t to = std::min(start + length, otherStart + otherLength);
    return std::max<std::int64_t>(to - from, 0);
}

// The start of a span moved the shortest way into the area's span; a span
// longer than the area keeps its start or its end (atEnd) within it.
std::int32_t fitSpan(std::int32_t start, std::int32_t length, std::int32_t areaStart,
                     std::int32_t areaLength, bool atEnd) {
    const std::int64_t lastStart = std::int64_t{areaStart} + areaLength - length;
    if (length > areaLength)
        return atEnd ? heldToInt32(lastStart) : areaStart;
    return heldToInt32(std::clamp<std::int64_t>(start, areaStart, lastStart));
}

} // namespace

const Screen* screenShowingMost(const ScreenRect& window, const std::vector<Screen>& screens) {
    const Screen* best = nullptr;
    std::int64_t bestArea = 0;
    for (const Screen& screen : screens) {
        const ScreenRect& area = screen.geometry;
        const std::int64_t shown = overlap(window.left, window.width, area.left, area.width) *
                                   overlap(window.top, window.height, area.top, area.height);
        if (shown > bestArea) {
            best = &screen;
            bestArea = shown;
        }
    }
    return best;
}

ScreenPoint reachablePlace(ScreenRect window, const std::vector<Screen>& screens,
                           ScreenPoint fallback) {
    if (screens.empty())
        return fallback;
    const Screen* screen = screenShowingMost(window, screens);
    if (!screen) {
        window.left = fallback.x;
        window.top = fallback.y;
        screen = screenShowingMost(window, screens);
    }
    if (!screen)
        screen = &screens.front();
    const ScreenRect& area = screen->available;
    // The fixed buttons stand at the bottom left, so that is the part kept
    // in reach of a window too large for the screen.
    return {fitSpan(window.left, window.width, area.left, area.width, false),
            fitSpan(window.top, window.height, area.top, area.height, true)};
}

std::int32_t widthOnEveryScreen(std::int32_t width, const std::vector<Screen>& screens) {
    for (const Screen& screen : screens)
        width = std::min(width, screen.available.width);
    return width;
}
