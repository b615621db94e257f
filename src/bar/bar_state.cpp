/*
 * Defines the shared layout state, starting at entry 1 in column 1.
 */
#include "bar_state.h"

std::int32_t BarEntryNo = 1;
std::int32_t BarButtonWidth = 50;
std::int32_t BarColumnCount = 1;
std::int32_t BarColumnStartNo = 0;
std::int32_t BarColumnLeft = 0;
