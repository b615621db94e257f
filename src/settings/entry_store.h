#pragma once

#include "settings/colors.h"
#include "settings/program_options.h"
#include "settings/stored_entry.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the bar is built from.
struct BarSettings {
    std::int32_t barWidth;
    std::int32_t columnWidth;
    QPoint position;
    bool xpLook;
    // A missing colour reads as the face colour.
    std::vector<StoredEntry> entries;
};

// Why an operation wrote nothing.
enum class Refusal {
    NothingSelected,
    CaptionMissing,
    AlreadyAtTop,
    AlreadyAtBottom,
    // The file counts more entries than the list shows (storedCount).
    FileBeyondList,
    // The list shows as many entries as it can.
    ListFull,
    // The caption or the link is longer than the file gives back whole
    // (MaxTextLength characters).
    TextTooLong,
    // The caption or the link holds a line break, which no line of the file
    // can hold.
    LineBreak,
    // The file cannot be written (writeError names it).
    Unwritable,
};

// The outcome of one operation: done, or refused with the reason.
struct OperationResult {
    std::optional<Refusal> refusal;
    // The entry the operation added, changed or moved to; 0 for none.
    int entry = 0;
    std::int32_t storedCount = 0;
    QString writeError;

    bool done() const { return !refusal; }
};

// The one owner of the entries and options in the settings file. Every
// operation is one access to the file, landing whole or not at all, and
// takes every number from the file as it is when the access lands.
class EntryStore {
public:
    // settingsPath is asked anew at every operation: the program's folder
    // is found from its own file each time.
    explicit EntryStore(std::function<std::string()> settingsPath);

    // Where the bar goes when no position is stored or the stored one is off
    // every screen.
    static QPoint defaultPosition();

    BarSettings barSettings() const;
    ProgramOptions programOptions() const;
    // What the options list shows: every entry's text and link.
    std::vector<StoredCaption> captions() const;
    // Entry number as the options window edits it; separators and column
    // breaks carry no colour, so a missing colour reads as none.
    StoredEntry entry(int number) const;

    // An added entry takes the number after the entries that the file
    // counts, so that one added by hand or by another instance since the
    // options list was filled keeps its place.
    OperationResult add(const StoredEntry& entry);
    // Adds entries in one access, numbered as add numbers one. Refused whole
    // when one has no caption or a text that the file would give back cut,
    // or when they do not all fit.
    OperationResult addEntries(const std::vector<StoredEntry>& entries);
    // Adds the entry that the kind's own operation makes of the caption
    // typed, which may be empty.
    OperationResult addOfKind(const EntryKind& kind, const QString& typedCaption);
    OperationResult change(int number, const StoredEntry& entry);
    OperationResult moveUp(int number);
    OperationResult moveDown(int number);
    OperationResult remove(int number);

    // position is left as stored when the platform cannot tell it.
    OperationResult saveOptions(const ProgramOptions& options, std::optional<QPoint> position);
    OperationResult savePosition(QPoint position);

private:
    OperationResult addAtEnd(const std::vector<StoredEntry>& entries);
    OperationResult move(int number, int step);

    std::function<std::string()> settingsPath_;
};
