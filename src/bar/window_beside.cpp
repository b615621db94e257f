#include "window_beside.h"

#include "int32_range.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A span on one axis, computed wide: the owner may stand anywhere in the
// 32-bit range.
struct Span {
    std::int64_t start;
    std::int64_t length;

    std::int64_t end() const { return start + length; }
};

std::int64_t shared(Span a, Span b) {
    return std::max<std::int64_t>(std::min(a.end(), b.end()) - std::max(a.start, b.start), 0);
}

// The start of a span of length moved the shortest way into area; a span
// longer than the area starts where the area does.
std::int64_t within(std::int64_t start, std::int64_t length, Span area) {
    if (length > area.length)
        return area.start;
    return std::clamp(start, area.start, area.end() - length);
}

} // namespace

ScreenPoint placeBeside(ScreenRect owner, ScreenSize size, const std::vector<Screen>& screens) {
    const Span ownerX{owner.left, owner.width};
    const Span ownerY{owner.top, owner.height};
    if (screens.empty())
        return {heldToInt32(ownerX.end()), owner.top};
    const Screen* screen = screenShowingMost(owner, screens);
    const ScreenRect& free = (screen ? *screen : screens.front()).available;
    const Span areaX{free.left, free.width};
    const Span areaY{free.top, free.height};

    const auto fits = [&](std::int64_t left) {
        return left >= areaX.start && left + size.width <= areaX.end();
    };
    const std::int64_t level = within(owner.top, size.height, areaY);
    if (fits(ownerX.end()))
        return {heldToInt32(ownerX.end()), heldToInt32(level)};
    if (fits(ownerX.start - size.width))
        return {heldToInt32(ownerX.start - size.width), heldToInt32(level)};

    // Neither side has room: the window goes to an edge of the area, where
    // it covers the least of the owner, preferring the right edge and the
    // owner's top, then below the owner, then above it.
    const std::array<std::int64_t, 2> lefts{within(areaX.end() - size.width, size.width, areaX),
                                            areaX.start};
    const std::array<std::int64_t, 3> tops{level, within(ownerY.end(), size.height, areaY),
                                           within(ownerY.start - size.height, size.height, areaY)};
    ScreenPoint best{};
    std::int64_t leastCovered = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t left : lefts) {
        for (const std::int64_t top : tops) {
            const std::int64_t covered =
                shared({left, size.width}, ownerX) * shared({top, size.height}, ownerY);
            if (covered < leastCovered) {
                leastCovered = covered;
                best = {heldToInt32(left), heldToInt32(top)};
            }
        }
    }
    return best;
}
