#include "options/options_window.h"

#include "controls/refusal_report.h"
#include "options/color_swatch.h"
#include "options/entry_list.h"
#include "options/link_edit.h"

#include <QLineEdit>
#include <QListWidget>

// A write the file refuses ends each operation there: what follows it, the
// placement on the bar and the reload included, does not happen. After the
// reload the keyboard position stands on the added or changed entry, or
// where it stood when the operation was refused.

void OptionsWindow::addEntry() {
    const QString caption = captionEdit_->text();
    const QString link = linkEdit_->text();
    if (finishAdd(store_.add({caption, link, colorSwatch_->color()}), caption, link))
        clearFields();
}

void OptionsWindow::addSeparator() {
    addOfKind(settings::entryKinds::separator);
}

void OptionsWindow::addColumnBreak() {
    addOfKind(settings::entryKinds::columnBreak);
}

// Leaves the fields as they are.
void OptionsWindow::addOfKind(const EntryKind& kind) {
    const QString caption = captionEdit_->text();
    const StoredEntry added = kind.addedEntry(caption);
    finishAdd(store_.addOfKind(kind, caption), added.text, added.link);
}

bool OptionsWindow::finishAdd(const OperationResult& result, const QString& caption,
                              const QString& link) {
    reportRefusal(this, result);
    if (result.refusal == Refusal::Unwritable)
        return false;
    if (result.done())
        emit entryAdded(caption, link);
    reload(result.entry > 0 ? result.entry : keyboardEntry());
    return result.done();
}

void OptionsWindow::changeSelectedEntry() {
    const OperationResult result = store_.change(
        selectedEntry(), {captionEdit_->text(), linkEdit_->text(), colorSwatch_->color()});
    reportRefusal(this, result);
    if (result.refusal == Refusal::Unwritable)
        return;
    if (result.entry > 0)
        clearFields();
    reload(result.entry > 0 ? result.entry : keyboardEntry());
}
