#include "options/options_window.h"

#include "controls/refusal_report.h"
#include "options/entry_list.h"

#include <QLineEdit>

void OptionsWindow::moveSelectedUp() {
    moveSelected(&EntryStore::moveUp);
}

void OptionsWindow::moveSelectedDown() {
    moveSelected(&EntryStore::moveDown);
}

// Shows the list anew with the moved entry selected, or the selected one
// where the move was refused.
void OptionsWindow::moveSelected(OperationResult (EntryStore::*move)(int number)) {
    const int selected = selectedEntry();
    const OperationResult result = (store_.*move)(selected);
    reportRefusal(this, result);
    if (result.refusal == Refusal::NothingSelected || result.refusal == Refusal::Unwritable)
        return;
    const int moved = result.done() ? result.entry : selected;
    reload(moved);
    selectEntry(moved);
}

void OptionsWindow::deleteSelectedEntry() {
    const int selected = selectedEntry();
    const OperationResult result = store_.remove(selected);
    reportRefusal(this, result);
    if (result.refusal == Refusal::NothingSelected || result.refusal == Refusal::Unwritable)
        return;
    if (result.done())
        clearFields();
    // The keyboard position stays at the deleted row: on the entry that
    // followed, or on the new last one.
    reload(selected);
    if (!result.done())
        selectEntry(selected);
}
