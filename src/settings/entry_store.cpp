#include "settings/entry_store.h"

#include "settings/entry.h"
#include "settings/ini_file.h"
#include "settings/keys.h"

#include <utility>

namespace {

constexpr std::int32_t defaultLeft = 200;
constexpr std::int32_t defaultTop = 200;
constexpr std::int32_t defaultBarWidth = 150;
constexpr std::int32_t defaultColumnWidth = 50;

// A width of 0 or less would leave the fixed buttons unclickable, with no
// way back but a text editor, so it counts as missing.
std::int32_t widthOr(std::int32_t stored, std::int32_t fallback) {
    return stored > 0 ? stored : fallback;
}

OperationResult refused(Refusal why) {
    OperationResult result;
    result.refusal = why;
    return result;
}

// The refusal for a file that counts more entries than the list shows: an
// operation there would write over or shift entries nobody can see.
std::optional<OperationResult> beyondList(std::int32_t storedCount) {
    if (storedCount <= MaxEntries)
        return std::nullopt;
    OperationResult result = refused(Refusal::FileBeyondList);
    result.storedCount = storedCount;
    return result;
}

OperationResult unwritable(const SettingsWriteError& error) {
    OperationResult result = refused(Refusal::Unwritable);
    result.writeError = QString::fromUtf8(error.what());
    return result;
}

// How often an access is made anew over a file that keeps changing under
// it before it is given up as a write that cannot be made. Two instances
// adding at full speed need a few.
constexpr int attempts = 100;

// Runs one access's work, which opens the file itself. Where the file
// changed between the work's reads and its commit, the work is run anew
// over the file as it now is, so that what it read and what it writes
// agree. A write the file refuses makes the result Unwritable, and nothing
// of the work lands.
template <typename Work> OperationResult writing(Work&& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const SettingsChangedError& error) {
            if (attempt == attempts)
                return unwritable(error);
        } catch (const SettingsWriteError& error) {
            return unwritable(error);
        }
    }
}

// Whether the entry's text and link read back from the file as written.
bool entryReadsBackWhole(const StoredEntry& entry) {
    return settings::readsBackWhole(entry.text) && settings::readsBackWhole(entry.link);
}

// Whether text fits on one line of the file.
bool isSingleLine(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r');
}

// Why the entry cannot be written as it is, if it cannot.
std::optional<Refusal> unwritableText(const StoredEntry& entry) {
    if (!isSingleLine(entry.text) || !isSingleLine(entry.link))
        return Refusal::LineBreak;
    if (!entryReadsBackWhole(entry))
        return Refusal::TextTooLong;
    return std::nullopt;
}

OperationResult doneWith(int entry) {
    OperationResult result;
    result.entry = entry;
    return result;
}

// Writes entries after the first `after` ones and counts them in; refused
// whole when they do not all fit in the list.
OperationResult appended(IniFile& ini, int after, const std::vector<StoredEntry>& entries) {
    const int last = after + static_cast<int>(entries.size());
    if (last > MaxEntries)
        return refused(Refusal::ListFull);
    for (int n = after + 1; n <= last; ++n)
        settings::writeEntry(ini, n, entries[n - after - 1]);
    ini.writeInteger(settings::keys::entryCount, last);
    ini.commit();
    return doneWith(last);
}

// An entry as the moves copy it: a missing key reads as its default, so the
// entry lands with all three keys wherever it goes.
StoredEntry movedEntry(const IniFile& ini, int n) {
    return settings::readEntry(ini, n, buttonFaceColor);
}

} // namespace

EntryStore::EntryStore(std::function<std::string()> settingsPath)
    : settingsPath_(std::move(settingsPath)) {}

BarSettings EntryStore::barSettings() const {
    const IniFile ini(settingsPath_());
    BarSettings settings;
    settings.barWidth =
        widthOr(ini.readInteger(settings::keys::barWidth, defaultBarWidth), defaultBarWidth);
    settings.columnWidth = widthOr(ini.readInteger(settings::keys::columnWidth, defaultColumnWidth),
                                   defaultColumnWidth);
    // The bar asks for its stored position only when told to; the options
    // window's check box offers it by default.
    settings.position = ini.readFlag(settings::keys::rememberPosition, false)
                            ? QPoint(ini.readInteger(settings::keys::left, defaultLeft),
                                     ini.readInteger(settings::keys::top, defaultTop))
                            : QPoint(defaultLeft, defaultTop);
    settings.xpLook = ini.readFlag(settings::keys::xpLook, true);
    const int count = settings::shownEntryCount(ini.readInteger(settings::keys::entryCount, 0));
    settings.entries.reserve(count);
    for (int n = 1; n <= count; ++n)
        settings.entries.push_back(settings::readEntry(ini, n, buttonFaceColor));
    return settings;
}

QPoint EntryStore::defaultPosition() {
    return {defaultLeft, defaultTop};
}

ProgramOptions EntryStore::programOptions() const {
    return settings::readProgramOptions(IniFile(settingsPath_()));
}

std::vector<StoredCaption> EntryStore::captions() const {
    const IniFile ini(settingsPath_());
    const int count = settings::shownEntryCount(ini.readInteger(settings::keys::entryCount, 0));
    std::vector<StoredCaption> captions;
    captions.reserve(count);
    for (int n = 1; n <= count; ++n)
        captions.push_back(settings::readCaption(ini, n));
    return captions;
}

StoredEntry EntryStore::entry(int number) const {
    return settings::readEntry(IniFile(settingsPath_()), number, noColor);
}

OperationResult EntryStore::add(const StoredEntry& entry) {
    return addEntries({entry});
}

OperationResult EntryStore::addEntries(const std::vector<StoredEntry>& entries) {
    if (entries.empty())
        return {};
    for (const StoredEntry& entry : entries)
        if (entry.text.isEmpty())
            return refused(Refusal::CaptionMissing);
    return addAtEnd(entries);
}

OperationResult EntryStore::addOfKind(const EntryKind& kind, const QString& typedCaption) {
    return addAtEnd({kind.addedEntry(typedCaption)});
}

OperationResult EntryStore::addAtEnd(const std::vector<StoredEntry>& entries) {
    for (const StoredEntry& entry : entries)
        if (const auto why = unwritableText(entry))
            return refused(*why);
    return writing([&] {
        IniFile ini(settingsPath_());
        const std::int32_t count = ini.readInteger(settings::keys::entryCount, 0);
        if (auto refusal = beyondList(count))
            return *refusal;
        return appended(ini, settings::shownEntryCount(count), entries);
    });
}

// A change without a caption changes nothing.
OperationResult EntryStore::change(int number, const StoredEntry& entry) {
    if (entry.text.isEmpty())
        return {};
    if (number < 1)
        return refused(Refusal::NothingSelected);
    if (const auto why = unwritableText(entry))
        return refused(*why);
    return writing([&] {
        IniFile ini(settingsPath_());
        settings::writeEntry(ini, number, entry);
        ini.commit();
        return doneWith(number);
    });
}

OperationResult EntryStore::moveUp(int number) {
    return move(number, -1);
}

OperationResult EntryStore::moveDown(int number) {
    return move(number, 1);
}

// Swaps entry number with its neighbour step places away (-1 above, 1
// below).
OperationResult EntryStore::move(int number, int step) {
    if (number < 1)
        return refused(Refusal::NothingSelected);
    return writing([&] {
        IniFile ini(settingsPath_());
        const std::int32_t count = ini.readInteger(settings::keys::entryCount, 0);
        if (auto refusal = beyondList(count))
            return *refusal;
        // The stored count decides, not the list: the file is what is moved.
        if (step < 0 && number == 1)
            return refused(Refusal::AlreadyAtTop);
        if (step > 0 && number >= count)
            return refused(Refusal::AlreadyAtBottom);
        const StoredEntry moving = movedEntry(ini, number);
        const StoredEntry displaced = movedEntry(ini, number + step);
        settings::writeEntry(ini, number, displaced);
        settings::writeEntry(ini, number + step, moving);
        ini.commit();
        return doneWith(number + step);
    });
}

OperationResult EntryStore::remove(int number) {
    if (number < 1)
        return refused(Refusal::NothingSelected);
    return writing([&] {
        IniFile ini(settingsPath_());
        const std::int32_t count = ini.readInteger(settings::keys::entryCount, 0);
        if (auto refusal = beyondList(count))
            return *refusal;
        // Each following entry moves down one number; the old last section
        // stays behind above the count, where no reader looks.
        for (std::int32_t n = number; n < count; ++n)
            settings::writeEntry(ini, n, movedEntry(ini, n + 1));
        if (number <= count)
            ini.writeInteger(settings::keys::entryCount, count - 1);
        ini.commit();
        return doneWith(number);
    });
}

OperationResult EntryStore::saveOptions(const ProgramOptions& options,
                                        std::optional<QPoint> position) {
    return writing([&] {
        IniFile ini(settingsPath_());
        if (position) {
            ini.writeInteger(settings::keys::left, position->x());
            ini.writeInteger(settings::keys::top, position->y());
        }
        settings::writeProgramOptions(ini, options);
        ini.commit();
        return doneWith(0);
    });
}

OperationResult EntryStore::savePosition(QPoint position) {
    return writing([&] {
        IniFile ini(settingsPath_());
        ini.writeInteger(settings::keys::left, position.x());
        ini.writeInteger(settings::keys::top, position.y());
        ini.commit();
        return doneWith(0);
    });
}
