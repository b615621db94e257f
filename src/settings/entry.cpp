/*
 * Clamps a stored count: -3 gives 0, 20000 gives MaxEntries.
 */
#include "settings/entry.h"

namespace settings {

int shownEntryCount(std::int32_t storedCount) {
    if (storedCount < 1)
        return 0;
    return storedCount > MaxEntries ? MaxEntries : storedCount;
}

} // namespace settings
