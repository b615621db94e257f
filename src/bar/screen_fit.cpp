#include "bar/screen_fit.h"

#include "bar/int32_range.h"
#include "bar/spans.h"

#include <algorithm>

const Screen* screenShowingMost(const ScreenRect& window, const std::vector<Screen>& screens) {
    const Screen* best = nullptr;
    std::int64_t bestArea = 0;
    for (const Screen& screen : screens) {
        const ScreenRect& area = screen.geometry;
        const std::int64_t shown = overlap(window.left, window.width, area.left, area.width) *
                                   overlap(window.top, window.height, area.top, area.height);
        // The strict comparison keeps the first of equal screens and leaves null when nothing
        // overlaps. The result points into the caller's vector and is valid only as long as that
        // is unchanged.
        if (shown > bestArea) {
            best = &screen;
            bestArea = shown;
        }
    }
    return best;
}

ScreenRect reachableWindow(ScreenRect window, const std::vector<Screen>& screens,
                           ScreenPoint fallback) {
    if (screens.empty())
        return {fallback.x, fallback.y, window.width, window.height};
    const Screen* screen = screenShowingMost(window, screens);
    if (!screen) {
        window.left = fallback.x;
        window.top = fallback.y;
        screen = screenShowingMost(window, screens);
    }
    if (!screen)
        screen = &screens.front();
    const ScreenRect& area = screen->available;
    window.width = std::min(window.width, area.width);
    window.height = std::min(window.height, area.height);
    window.left = heldToInt32(startWithin(window.left, window.width, area.left, area.width));
    window.top = heldToInt32(startWithin(window.top, window.height, area.top, area.height));
    return window;
}

std::int32_t widthOnEveryScreen(std::int32_t width, const std::vector<Screen>& screens) {
    for (const Screen& screen : screens)
        width = std::min(width, screen.available.width);
    return width;
}
