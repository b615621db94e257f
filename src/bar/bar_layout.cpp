#include "bar_layout.h"

#include "int32_range.h"

namespace {

// a + b * c in the 32-bit range.
std::int32_t addTimes(std::int64_t a, std::int64_t b, std::int64_t c = 1) {
    return heldToInt32(a + b * c);
}

constexpr std::int32_t columnGap = 2;

} // namespace

BarPlacement placeBarEntry(EntryKind kind, const BarState& state, const BarFrame& frame) {
    BarPlacement result{std::nullopt, state, frame};
    const std::int32_t row = addTimes(state.nextEntry, -1, state.columnStartEntry);

    switch (kind) {
    case EntryKind::Separator:
        result.rect =
            BarRect{state.columnLeft, addTimes(-15, barRowPitch, row), state.columnWidth, 16};
        break;
    case EntryKind::ColumnBreak: {
        BarState& next = result.state;
        next.columnCount = addTimes(next.columnCount, 1);
        next.columnStartEntry = state.nextEntry;
        const std::int32_t pitch = addTimes(next.columnWidth, columnGap);
        next.columnLeft = addTimes(0, next.columnCount - std::int64_t{1}, pitch);
        result.frame.clientWidth = addTimes(columnGap, pitch, next.columnCount);
        break;
    }
    case EntryKind::Shortcut:
        result.rect =
            BarRect{state.columnLeft, addTimes(-17, barRowPitch, row), state.columnWidth, 20};
        break;
    }
    const std::int32_t bottom = result.rect ? addTimes(result.rect->top, result.rect->height) : 0;

    // The fixed buttons follow the lowest entry over all columns and never
    // move up: a shorter later column leaves them where they are.
    if (bottom > frame.optionsTop) {
        result.frame.optionsTop = addTimes(bottom, barFixedButtonsGap);
        result.frame.aboutTop = addTimes(bottom, 28);
        result.frame.quitTop = addTimes(bottom, 50);
        result.frame.clientHeight = addTimes(bottom, 72);
    }
    return result;
}
