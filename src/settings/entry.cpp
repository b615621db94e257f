/*
 * Sorts entries into kinds by their link and clamps stored counts to the placeable range.
 */
#include "entry.h"

EntryKind entryKind(const QString& link) {
    if (link == SeparatorLink)
        return EntryKind::Separator;
    if (link == ColumnBreakLink)
        return EntryKind::ColumnBreak;
    return EntryKind::Shortcut;
}

// For example, -3 gives 0 and 10001 gives 10000.
int placedEntryCount(std::int32_t storedCount) {
    if (storedCount < 1)
        return 0;
    return storedCount > MaxEntries ? MaxEntries : storedCount;
}
