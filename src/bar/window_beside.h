#pragma once

#include "bar/screen_fit.h"

#include <cstdint>
#include <vector>

struct ScreenSize {
    std::int32_t width;
    std::int32_t height;
};

// Where a window of `size` opens beside `owner`, both measured with their
// frames, so that the owner's own buttons stay in reach: to the owner's
// right where the free area of the owner's screen (the one that shows most
// of it, else the first) has room for it, else to its left, both level with
// the owner's top; else where, within that free area, it covers the least
// of the owner. It always lies within that free area; where it is larger,
// its top-left corner does. Without any screen it goes to the owner's right.
ScreenPoint positionBeside(ScreenRect owner, ScreenSize size, const std::vector<Screen>& screens);
