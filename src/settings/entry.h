#pragma once

#include <QString>

#include <cstdint>

// What a missing "Text" or "Link" reads as.
inline const QString MissingValue = QStringLiteral("Leer");
// The most entries that the bar and the options list show, so that a
// damaged count cannot make the program create controls until memory ends.
inline constexpr int MaxEntries = 10000;

// The number of entries to show for a stored count: 0 for a count below 1,
// at most MaxEntries.
namespace settings {

int shownEntryCount(std::int32_t storedCount);

} // namespace settings
