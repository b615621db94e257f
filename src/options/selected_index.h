#pragma once

#include <QListWidget>

// The row of the list's selected item, -1 when none is selected. The current
// row is not used: focusing the list makes its first row current without
// selecting it, and Ctrl+click can take the selection from the current row.
inline int selectedIndex(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}
