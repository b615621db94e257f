#pragma once

#include <cstdint>
#include <vector>

// A rectangle in screen pixels.
struct ScreenRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;

    bool operator==(const ScreenRect&) const = default;
};

// One screen: all of it, and the part that panels and docks leave free.
struct Screen {
    ScreenRect geometry;
    ScreenRect available;
};

struct ScreenPoint {
    std::int32_t x;
    std::int32_t y;

    bool operator==(const ScreenPoint&) const = default;
};

// The screen that shows the largest part of window, the first of equals;
// null when no screen shows any of it.
const Screen* screenShowingMost(const ScreenRect& window, const std::vector<Screen>& screens);

// Where a window asked for at `window` stands, and how large it may be
// there, so that all of it can be reached: a window that no screen shows
// goes to `fallback` first; it then lies within the free area of the
// screen that shows most of it (the first screen when none does), moved
// the shortest way, and is no larger than that area. Without any screen
// the window keeps its size at `fallback`.
ScreenRect reachableWindow(ScreenRect window, const std::vector<Screen>& screens,
                           ScreenPoint fallback);

// The width that a window asking for `width` gets so that it fits the free
// area of every screen: a button wider than the screen would reach past its
// edge, and a width in the millions leaves a window that the display no
// longer serves. Without any screen, width as it is.
std::int32_t widthOnEveryScreen(std::int32_t width, const std::vector<Screen>& screens);
