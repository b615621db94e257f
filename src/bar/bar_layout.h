#pragma once

#include "settings/entry_kinds.h"

#include <cstdint>
#include <optional>

// The height of a row of entries: one shortcut button.
inline constexpr std::int32_t barRowPitch = 20;
// The room between the lowest entry and "Optionen".
inline constexpr std::int32_t barFixedButtonsGap = 6;

// Where the bar stands in placing its entries, as one value, so that the
// layout can be worked out without any widget.
struct BarState {
    std::int32_t nextEntry = 1;        // number of the entry being placed
    std::int32_t columnWidth = 50;     // width of buttons, separators, columns
    std::int32_t columnCount = 1;      // columns begun so far
    std::int32_t columnStartEntry = 0; // nextEntry at the break that began this column
    std::int32_t columnLeft = 0;       // left edge of the current column
};

// What of the bar's client area the layout moves: the tops of the fixed
// buttons "Optionen", "Über..." and "Beenden", and the area's size. The fixed
// buttons are always as wide as the area.
struct BarClientArea {
    std::int32_t optionsTop = 2;
    std::int32_t aboutTop = 24;
    std::int32_t quitTop = 46;
    std::int32_t width = 150;
    std::int32_t height = 68;
};

// A placed control in client pixels.
struct BarRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;

    bool operator==(const BarRect&) const = default;
};

struct BarPlacement {
    // Where the new control goes; nothing for an entry that begins a column.
    std::optional<BarRect> rect;
    BarState state;
    BarClientArea clientArea;
};

// Places one entry of the given kind at the row that state.nextEntry gives.
// The caller advances nextEntry afterwards; only the column fields change here.
BarPlacement placeBarEntry(const EntryKind& kind, const BarState& state,
                           const BarClientArea& clientArea);
