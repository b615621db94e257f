#include "bar_layout.h"

#include <algorithm>
#include <limits>

namespace {

// a + b * c in the 32-bit range, held at its ends instead of overflowing, so
// that an absurd width or entry number in the settings file gives a huge bar
// rather than undefined arithmetic.
std::int32_t addTimes(std::int64_t a, std::int64_t b, std::int64_t c = 1) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(a + b * c, low, high));
}

constexpr std::int32_t rowPitch = 20;
constexpr std::int32_t columnGap = 2;

} // namespace

BarPlacement placeBarEntry(EntryKind kind, const BarState& state, const BarFrame& frame) {
    BarPlacement result{std::nullopt, state, frame};
    const std::int32_t row = addTimes(state.BarEntryNo, -1, state.BarColumnStartNo);

    switch (kind) {
    case EntryKind::Separator:
        result.rect =
            BarRect{state.BarColumnLeft, addTimes(-15, rowPitch, row), state.BarButtonWidth, 16};
        break;
    case EntryKind::ColumnBreak: {
        BarState& next = result.state;
        next.BarColumnCount = addTimes(next.BarColumnCount, 1);
        next.BarColumnStartNo = state.BarEntryNo;
        const std::int32_t pitch = addTimes(next.BarButtonWidth, columnGap);
        next.BarColumnLeft = addTimes(0, next.BarColumnCount - std::int64_t{1}, pitch);
        result.frame.clientWidth = addTimes(columnGap, pitch, next.BarColumnCount);
        break;
    }
    case EntryKind::Shortcut:
        result.rect =
            BarRect{state.BarColumnLeft, addTimes(-17, rowPitch, row), state.BarButtonWidth, 20};
        break;
    }
    const std::int32_t bottom = result.rect ? addTimes(result.rect->top, result.rect->height) : 0;

    // The fixed buttons follow the lowest entry over all columns and never
    // move up: a shorter later column leaves them where they are.
    if (bottom > frame.optionTop) {
        result.frame.optionTop = addTimes(bottom, 6);
        result.frame.aboutTop = addTimes(bottom, 28);
        result.frame.closeButTop = addTimes(bottom, 50);
        result.frame.clientHeight = addTimes(bottom, 72);
    }
    return result;
}
