#include "entry.h"
#include "ini_file.h"
#include "list_limit.h"
#include "selected_index.h"
#include "services.h"
#include "stored_entry.h"
#include "options_window.h"

namespace {

// The number that an added entry takes: the one after the last listed.
int nextEntryNumber(const QListWidget* list) {
    return list->count() + 1;
}

// Stores an added entry as number n, then the new count, in one access;
// false when the list's limit refuses it.
bool storeAddedEntry(OptionsWindow& form, int n, const StoredEntry& entry) {
    IniFile ini(platform::settingsPath());
    if (addRefusedBeyondList(&form, ini.readInteger(keys::entryCount, 0), n))
        return false;
    writeEntry(ini, n, entry);
    ini.writeInteger(keys::entryCount, n);
    ini.commit();
    return true;
}

// Adds a separator or column break: its text and marker link, then the new
// count. Such entries carry no colour of their own, so none is written.
void addMarkerEntry(OptionsWindow& form, const QString& text, const QString& link) {
    platform::reportingErrors(&form, [&] {
        if (storeAddedEntry(form, nextEntryNumber(form.entryList), {text, link, std::nullopt}))
            emit form.entryAdded(text, link);
        form.reload();
    });
}

} // namespace

// A write or commit that the file refuses ends each operation there: what
// follows it, the placement on the bar and the reload included, does not
// happen.

void OptionsWindow::addEntry() {
    platform::reportingErrors(this, [this] {
        if (captionEdit->text().isEmpty()) {
            platform::services().showMessage(
                this, QStringLiteral("Bitte füllen Sie erst das Formular aus!"),
                QStringLiteral("Fehler"));
        } else {
            const QString text = captionEdit->text();
            const QString link = linkEdit->text();
            if (storeAddedEntry(*this, nextEntryNumber(entryList),
                                {text, link, colorSwatch->color()})) {
                emit entryAdded(text, link);
                captionEdit->clear();
                linkEdit->clear();
            }
        }
        reload();
    });
}

void OptionsWindow::changeSelectedEntry() {
    platform::reportingErrors(this, [this] {
        const QString text = captionEdit->text();
        const int n = selectedIndex(entryList) + 1;
        if (!text.isEmpty() && n == 0) {
            // Entries are numbered from 1, so there is no entry to change.
            platform::services().showMessage(
                this, QStringLiteral("Bitte wählen Sie erst einen Button aus!"),
                QStringLiteral("Fehler"));
        } else if (!text.isEmpty()) {
            IniFile ini(platform::settingsPath());
            writeEntry(ini, n, {text, linkEdit->text(), colorSwatch->color()});
            ini.commit();
            captionEdit->clear();
            linkEdit->clear();
        }
        reload();
    });
}

void OptionsWindow::addSeparator() {
    addMarkerEntry(*this, captionEdit->text(), SeparatorLink);
}

void OptionsWindow::addColumnBreak() {
    addMarkerEntry(*this, ColumnBreakText, ColumnBreakLink);
}
