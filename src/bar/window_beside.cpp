#include "bar/window_beside.h"

#include "bar/int32_range.h"
#include "bar/spans.h"

#include <array>
#include <limits>

namespace {

// A span on one axis.
struct Span {
    // In 64 bits start + length cannot overflow: a left of 2,147,483,000 plus a width of 1,000 is
    // already beyond a 32-bit integer.
    std::int64_t start;
    std::int64_t length;

    std::int64_t end() const { return start + length; }
};

std::int64_t shared(Span a, Span b) {
    return overlap(a.start, a.length, b.start, b.length);
}

std::int64_t within(std::int64_t start, std::int64_t length, Span area) {
    return startWithin(start, length, area.start, area.length);
}

} // namespace

ScreenPoint positionBeside(ScreenRect owner, ScreenSize size, const std::vector<Screen>& screens) {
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
