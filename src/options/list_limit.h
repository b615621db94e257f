#pragma once

#include <QWidget>

#include <cstdint>

// The list shows at most MaxEntries entries. A file that counts more holds
// entries that the list does not show: an add would write over the one at
// its number, and a move or delete would shift or lower the count past
// them. The operations refuse such a file, and an add refuses also to put
// an entry beyond a full list. Each tells the user why and returns true
// when it refuses.
bool refusedBeyondList(QWidget* owner, std::int32_t storedCount);
bool addRefusedBeyondList(QWidget* owner, std::int32_t storedCount, int n);
