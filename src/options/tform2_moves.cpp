#include "tform2.h"

#include "entry.h"
#include "ini_file.h"
#include "selected_index.h"
#include "services.h"
#include "stored_entry.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <vector>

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
StoredEntry movedEntry(const TIniFile& ini, int n) {
    return readEntry(ini, n, clBtnFace);
}

// The writes of one move or delete. Each remembers what its key held, so
// that a write refused half-way can be answered by putting the earlier ones
// back instead of leaving an entry half-shifted or doubled.
class UndoableWrites {
public:
    explicit UndoableWrites(TIniFile& ini) : ini_(ini) {}

    void writeEntry(int n, const StoredEntry& values) {
        // A missing text or link reads as "Leer" everywhere, a missing or
        // empty colour as each reader's default, so these stand in for a
        // missing key when it is put back.
        write(keys::entryText(n), MissingValue, values.text);
        write(keys::entryLink(n), MissingValue, values.link);
        write(keys::entryColor(n), QString(), QString::number(*values.color));
    }

    void writeCount(std::int32_t count) { write(keys::Anzahl, QString(), QString::number(count)); }

    // Puts back every key written so far, newest first, as far as the file
    // still takes writes.
    void undo() noexcept {
        try {
            for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
                ini_.writeText(it->first, it->second);
        } catch (const EIniFileException&) {
        }
    }

private:
    void write(const Key& key, const QString& missing, const QString& value) {
        QString before = ini_.readText(key, missing);
        ini_.writeText(key, value);
        previous_.emplace_back(key, std::move(before));
    }

    TIniFile& ini_;
    std::vector<std::pair<Key, QString>> previous_;
};

// Runs the writes of one operation; on a refused write it undoes the writes
// before it and passes the error on to the error report.
template <typename Writes> void allOrNothing(TIniFile& ini, Writes&& writes) {
    UndoableWrites log(ini);
    try {
        writes(log);
    } catch (const EIniFileException&) {
        log.undo();
        throw;
    }
}

// The stored count, at most the number of entries the list shows: a damaged
// count such as 2147483647 would otherwise make a delete copy entries
// without end.
std::int32_t listedCount(const TIniFile& ini) {
    return std::min(ini.readInteger(keys::Anzahl, 0), static_cast<std::int32_t>(MaxEntries));
}

void swapEntries(TIniFile& ini, int k, int other) {
    const StoredEntry moving = movedEntry(ini, k);
    const StoredEntry displaced = movedEntry(ini, other);
    allOrNothing(ini, [&](UndoableWrites& log) {
        log.writeEntry(k, displaced);
        log.writeEntry(other, moving);
    });
}

// Swaps the selected entry with its neighbour step places away (-1 above,
// 1 below), or refuses at the end of the list, then reloads the list with
// the moved entry selected.
void moveSelected(TForm2& form, int step, const QString& refusal) {
    const int row = selectedIndex(form.ListBox1);
    if (row < 0)
        return askForSelection(&form);
    const int k = row + 1;
    bool moved = false;
    const bool finished = platform::reportingErrors(&form, [&] {
        TIniFile ini(platform::settingsPath());
        // Below, the stored count decides, not the list: the file is what is
        // moved.
        if (step < 0 ? k == 1 : listedCount(ini) == k) {
            refuseMove(&form, refusal);
        } else {
            swapEntries(ini, k, k + step);
            moved = true;
        }
    });
    if (!finished)
        return;
    form.reload();
    selectRow(*form.ListBox1, moved ? row + step : row);
}

} // namespace

void TForm2::LMDButton1Click() {
    moveSelected(*this, -1, QStringLiteral("Dieser Button ist bereits ganz Oben!"));
}

void TForm2::LMDButton2Click() {
    moveSelected(*this, 1, QStringLiteral("Dieser Button ist bereits ganz Unten!"));
}

void TForm2::Button5Click() {
    const int row = selectedIndex(ListBox1);
    if (row < 0)
        return askForSelection(this);
    const int k = row + 1;
    const bool finished = platform::reportingErrors(this, [&] {
        TIniFile ini(platform::settingsPath());
        const std::int32_t n = listedCount(ini);
        // Each following entry moves down one number; the old last section
        // stays behind above the count, where no reader looks.
        allOrNothing(ini, [&](UndoableWrites& log) {
            for (std::int32_t b = k; b < n; ++b)
                log.writeEntry(b, movedEntry(ini, b + 1));
            if (k <= n)
                log.writeCount(n - 1);
        });
    });
    if (!finished)
        return;
    Edit1->clear();
    Edit2->clear();
    reload();
}
