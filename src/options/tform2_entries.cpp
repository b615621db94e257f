#include "bar_state.h"
#include "entry.h"
#include "ini_file.h"
#include "selected_index.h"
#include "services.h"
#include "tform1.h"
#include "tform2.h"

namespace {

// The number that an added entry takes: the one after the last listed.
int nextEntryNumber(const QListWidget* list) {
    return list->count() + 1;
}

// Shows an added entry on the running bar at once, in the face colour; the
// stored colour shows once the bar is next built from the file.
void placeOnBar(const QString& text, const QString& link) {
    Form1->AddBarEntry(text, link, clBtnFace);
    ++BarEntryNo;
}

// Adds a separator or column break: its text and marker link, then the new
// count. Such entries carry no colour of their own, so none is written.
void addMarkerEntry(TForm2& form, const QString& text, const QString& link) {
    platform::reportingErrors([&] {
        const int n = nextEntryNumber(form.ListBox1);
        {
            TIniFile ini(platform::settingsPath());
            ini.writeText(keys::entryText(n), text);
            ini.writeText(keys::entryLink(n), link);
            ini.writeInteger(keys::Anzahl, n);
        }
        placeOnBar(text, link);
        form.reload();
    });
}

} // namespace

// A write the file refuses ends each operation at that write: what follows
// it, the placement on the bar and the reload included, does not happen.

void TForm2::Button3Click() {
    platform::reportingErrors([this] {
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
                ini.writeText(keys::entryText(n), text);
                ini.writeText(keys::entryLink(n), link);
                ini.writeInteger(keys::Anzahl, n);
                ini.writeInteger(keys::entryColor(n), LMDSimplePanel1->color());
            }
            placeOnBar(text, link);
            Edit1->clear();
            Edit2->clear();
        }
        reload();
    });
}

void TForm2::Button2Click() {
    platform::reportingErrors([this] {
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
                ini.writeText(keys::entryText(n), text);
                ini.writeText(keys::entryLink(n), Edit2->text());
                ini.writeInteger(keys::entryColor(n), LMDSimplePanel1->color());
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
