#include "entry.h"
#include "ini_file.h"
#include "selected_index.h"
#include "services.h"
#include "stored_entry.h"
#include "tform2.h"

namespace {

// The number that an added entry takes: the one after the last listed.
int nextEntryNumber(const QListWidget* list) {
    return list->count() + 1;
}

// Adds a separator or column break: its text and marker link, then the new
// count. Such entries carry no colour of their own, so none is written.
void addMarkerEntry(TForm2& form, const QString& text, const QString& link) {
    platform::reportingErrors(&form, [&] {
        const int n = nextEntryNumber(form.ListBox1);
        {
            TIniFile ini(platform::settingsPath());
            writeEntry(ini, n, {text, link, std::nullopt});
            ini.writeInteger(keys::Anzahl, n);
        }
        emit form.entryAdded(text, link);
        form.reload();
    });
}

} // namespace

// A write the file refuses ends each operation at that write: what follows
// it, the placement on the bar and the reload included, does not happen.

void TForm2::Button3Click() {
    platform::reportingErrors(this, [this] {
        if (Edit1->text().isEmpty()) {
            platform::services().showMessage(
                this, QStringLiteral("Bitte füllen Sie erst das Formular aus!"),
                QStringLiteral("Fehler"));
        } else {
            const int n = nextEntryNumber(ListBox1);
            const QString text = Edit1->text();
            const QString link = Edit2->text();
            {
                TIniFile ini(platform::settingsPath());
                writeEntry(ini, n, {text, link, LMDSimplePanel1->color()});
                ini.writeInteger(keys::Anzahl, n);
            }
            emit entryAdded(text, link);
            Edit1->clear();
            Edit2->clear();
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
            {
                TIniFile ini(platform::settingsPath());
                writeEntry(ini, n, {text, Edit2->text(), LMDSimplePanel1->color()});
            }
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
