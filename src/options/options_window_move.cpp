#include "options_window.h"

#include "entry.h"
#include "ini_file.h"
#include "list_limit.h"
#include "selected_index.h"
#include "services.h"
#include "stored_entry.h"

#include <QSignalBlocker>

namespace {

// Selects a row as the program's own step, so the list-click handling does
// not run and the editing fields keep what they show.
void selectRow(QListWidget& list, int row) {
    const QSignalBlocker quiet(list);
    list.setCurrentRow(row);
}

void askForSelection(QWidget* owner) {
    platform::services().showMessage(
        owner, QStringLiteral("Bitte wählen Sie erst einen Button aus!"), QStringLiteral("Fehler"));
}

void refuseMove(QWidget* owner, const QString& text) {
    platform::services().showMessage(owner, text, QStringLiteral("Nicht möglich"));
}

// An entry as the moves copy it: a missing key reads as its default, so the
// entry lands with all three keys wherever it goes.
StoredEntry movedEntry(const IniFile& ini, int n) {
    return readEntry(ini, n, buttonFaceColor);
}

// Swaps the selected entry with its neighbour step places away (-1 above,
// 1 below), or refuses at the end of the list or beyond the list's limit,
// then reloads the list with the moved entry selected.
void moveSelected(OptionsWindow& form, int step, const QString& refusal) {
    const int row = selectedIndex(form.entryList);
    if (row < 0)
        return askForSelection(&form);
    const int k = row + 1;
    bool moved = false;
    const bool finished = platform::reportingErrors(&form, [&] {
        IniFile ini(platform::settingsPath());
        const std::int32_t count = ini.readInteger(keys::entryCount, 0);
        if (refusedBeyondList(&form, count))
            return;
        // Below, the stored count decides, not the list: the file is what is
        // moved.
        if (step < 0 ? k == 1 : count == k)
            return refuseMove(&form, refusal);
        const StoredEntry moving = movedEntry(ini, k);
        const StoredEntry displaced = movedEntry(ini, k + step);
        writeEntry(ini, k, displaced);
        writeEntry(ini, k + step, moving);
        ini.commit();
        moved = true;
    });
    if (!finished)
        return;
    form.reload();
    selectRow(*form.entryList, moved ? row + step : row);
}

} // namespace

void OptionsWindow::moveSelectedUp() {
    moveSelected(*this, -1, QStringLiteral("Dieser Button ist bereits ganz Oben!"));
}

void OptionsWindow::moveSelectedDown() {
    moveSelected(*this, 1, QStringLiteral("Dieser Button ist bereits ganz Unten!"));
}

void OptionsWindow::deleteSelectedEntry() {
    const int row = selectedIndex(entryList);
    if (row < 0)
        return askForSelection(this);
    const int k = row + 1;
    bool deleted = false;
    const bool finished = platform::reportingErrors(this, [&] {
        IniFile ini(platform::settingsPath());
        const std::int32_t n = ini.readInteger(keys::entryCount, 0);
        if (refusedBeyondList(this, n))
            return;
        // Each following entry moves down one number; the old last section
        // stays behind above the count, where no reader looks.
        for (std::int32_t b = k; b < n; ++b)
            writeEntry(ini, b, movedEntry(ini, b + 1));
        if (k <= n)
            ini.writeInteger(keys::entryCount, n - 1);
        ini.commit();
        deleted = true;
    });
    if (!finished)
        return;
    if (deleted) {
        captionEdit->clear();
        linkEdit->clear();
    }
    reload();
    if (!deleted)
        selectRow(*entryList, row);
}
