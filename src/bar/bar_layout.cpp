#include "bar/bar_layout.h"

#include "bar/int32_range.h"

namespace {

// a + b * c in the 32-bit range.
std::int32_t addTimes(std::int64_t a, std::int64_t b, std::int64_t c = 1) {
    return heldToInt32(a + b * c);
}

constexpr std::int32_t columnGap = 2;

} // namespace

BarPlacement placeBarEntry(const EntryKind& kind, const BarState& state,
                           const BarClientArea& clientArea) {
    BarPlacement result{std::nullopt, state, clientArea};
    const std::int32_t row = addTimes(state.nextEntry, -1, state.columnStartEntry);

    if (kind.rowSpan) {
        result.rect = BarRect{state.columnLeft, addTimes(kind.rowSpan->top, barRowPitch, row),
                              state.columnWidth, kind.rowSpan->height};
    } else {
        BarState& next = result.state;
        next.columnCount = addTimes(next.columnCount, 1);
        next.columnStartEntry = state.nextEntry;
        const std::int32_t pitch = addTimes(next.columnWidth, columnGap);
        next.columnLeft = addTimes(0, next.columnCount - std::int64_t{1}, pitch);
        result.clientArea.width = addTimes(columnGap, pitch, next.columnCount);
    }
    const std::int32_t bottom = result.rect ? addTimes(result.rect->top, result.rect->height) : 0;

    // The fixed buttons follow the lowest entry over all columns and never
    // move up: a shorter later column leaves them where they are.
    if (bottom > clientArea.optionsTop) {
        result.clientArea.optionsTop = addTimes(bottom, barFixedButtonsGap);
        result.clientArea.aboutTop = addTimes(bottom, 28);
        result.clientArea.quitTop = addTimes(bottom, 50);
        result.clientArea.height = addTimes(bottom, 72);
    }
    return result;
}
