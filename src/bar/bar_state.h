#pragma once

#include <cstdint>

// The bar module's layout state, shared with the options window, which
// places the entries it adds on the running bar.
extern std::int32_t BarEntryNo;       // number of the entry being placed
extern std::int32_t BarButtonWidth;   // width of buttons, separators, columns
extern std::int32_t BarColumnCount;   // columns begun so far
extern std::int32_t BarColumnStartNo; // BarEntryNo at the break that began this column
extern std::int32_t BarColumnLeft;    // left edge of the current column
