#include "entry.h"
#include "ini_file.h"
#include "list_limit.h"
#include "selected_index.h"
#include "services.h"
#include "stored_entry.h"
#include "tform2.h"

namespace {

// The number that an added entry takes: the one after the last listed.
int nextEntryNumber(const QListWidget* list) {
    return list->count() + 1;
}

// Stores an added entry as number n, then the new count, in one access;
// false when the list's limit refuses it.
bool storeAddedEntry(TForm2& form, int n, const StoredEntry& entry) {
    TIniFile ini(platform::settingsPath());
    if (addRefusedBeyondList(&form, ini.readInteger(keys::Anzahl, 0), n))
        return false;
    writeEntry(ini, n, entry);
    ini.writeInteger(keys::Anzahl, n);
    ini.commit();
    return true;
}

// Adds a separator or column break: its text and marker link, then the new
// count. Such entries carry no colour of their own, so none is written.
void addMarkerEntry(TForm2& form, const QString& text, const QString& link) {
    platform::reportingErrors(&form, [&] {
        if (storeAddedEntry(form, nextEntryNumber(form.ListBox1), {text, link, std::nullopt}))
            emit form.entryAdded(text, link);
        form.reload();
    });
}

} // namespace

// A write or commit that the file refuses ends each operation there: what
// follows it, the placement on the bar and the reload included, does not
// happen.

void TForm2::Button3Click() {
    platform::reportingErrors(this, [this] {
        if (Edit1->text().isEmpty()) {
            platform::services().showMessage(
                this, QStringLiteral("Bitte füllen Sie erst das Formular aus!"),
                QStringLiteral("Fehler"));
        } else {
            const QString text = Edit1->text();
            const QString link = Edit2->text();
            if (storeAddedEntry(*this, nextEntryNumber(ListBox1),
                                {text, link, LMDSimplePanel1->color()})) {
                emit entryAdded(text, link);
                Edit1->clear();
                Edit2->clear();
            }
        }
        reload();
    });
}

void TForm2::Button2Click() {
    platform::reportingErrors(this, [this] {
        const QString text = Edit1->text();
        const int n = selectedIndex(ListBox1) + 1;
        if (!text.isEmpty() && n == 0) {
            // Entries are numbered from 1, so there is no entry to change.
            platform::services().showMessage(
                this, QStringLiteral("Bitte wählen Sie erst einen Button aus!"),
                QStringLiteral("Fehler"));
        } else if (!text.isEmpty()) {
            TIniFile ini(platform::settingsPath());
            writeEntry(ini, n, {text, Edit2->text(), LMDSimplePanel1->color()});
            ini.commit();
            Edit1->clear();
            Edit2->clear();
        }
        reload();
    });
}

void TForm2::Button8Click() {
    addMarkerEntry(*this, Edit1->text(), SeparatorLink);
}

void TForm2::LMDButton11Click() {
    addMarkerEntry(*this, ColumnBreakText, ColumnBreakLink);
}
