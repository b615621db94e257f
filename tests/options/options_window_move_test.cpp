/*
 * Presses the up, down and delete buttons of the options window and checks the settings file, the
 * entry list, the fields, the messages and the bar afterwards. A test calls start to write a
 * settings file and build the windows from it, selects a row, and lets press click the button. The
 * two tests that run through tables start anew for each case, so they drop the windows and clear
 * what fake recorded at the end of a round. File and list change with an operation, while the bar
 * keeps the entries it was started with.
 */
#include "options/selected_index.h"
#include "program_windows.h"
#include "settings/ini_file.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"
#include "support/file_size_limit.h"
#include "support/lettered_entries.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

QStringList barCaptions(const BarWindow& bar) {
    QStringList captions;
    for (LookButton* button : shortcutButtons(bar))
        captions << button->caption();
    return captions;
}

enum class Operation { Up, Down, Delete };

void press(OptionsWindow& options, Operation operation) {
    switch (operation) {
    case Operation::Up:
        return controls(options).moveUpButton->click();
    case Operation::Down:
        return controls(options).moveDownButton->click();
    case Operation::Delete:
        return controls(options).deleteButton->click();
    }
}

// Selects a row as the user does, which shows the entry in the fields, and
// then types over the text field so that a later refill would show.
void chooseAsUser(OptionsWindow& options, int row) {
    // Row -1 leaves the list without a selection. The row has to be chosen before typing, because
    // choosing it fills the fields and would overwrite the typed values.
    if (row >= 0)
        controls(options).entryList->setCurrentRow(row);
    controls(options).captionEdit->setText(QStringLiteral("getippt"));
    controls(options).linkEdit->setText(QStringLiteral("getippt.exe"));
    controls(options).colorSwatch->setColor(0x123456);
}

class MovesAndDeletes : public ::testing::Test {
protected:
    BarWindow& bar() { return windows->bar(); }
    OptionsWindow& options() { return windows->options(); }

    // The settings must be on disk before the windows are built from them. A test can call this
    // again for another case once it has reset windows.
    void start(const std::string& settings) {
        fake.writeSettings(settings);
        windows.emplace();
    }

    FakeServices fake;
    std::optional<ProgramWindows> windows;
};

struct Case {
    const char* name;
    Operation operation;
    int selected; // -1: no item selected
    // Stored count and number of list items; entriesAfter can have more letters, as a delete
    // leaves the last section in the file.
    int countAfter;
    const char* entriesAfter; // what Button_1 to Button_3 hold afterwards
    int selectedAfter;
    const char* message; // nullptr: no message
    const char* caption;
};

const char* const top = "Dieser Button ist bereits ganz Oben!";
const char* const bottom = "Dieser Button ist bereits ganz Unten!";
const char* const noSelection = "Bitte wählen Sie erst einen Button aus!";

// A delete copies the later entries down one place and lowers the count: without B, "ABC" becomes
// "ACC" with count 2, the second C being the leftover third section. Deleting the last entry has
// nothing to copy, so the letters stay "ABC".
const Case cases[] = {
    {"second up", Operation::Up, 1, 3, "BAC", 0, nullptr, nullptr},
    {"last up", Operation::Up, 2, 3, "ACB", 1, nullptr, nullptr},
    {"first up", Operation::Up, 0, 3, "ABC", 0, top, "Nicht möglich"},
    {"second down", Operation::Down, 1, 3, "ACB", 2, nullptr, nullptr},
    {"first down", Operation::Down, 0, 3, "BAC", 1, nullptr, nullptr},
    {"last down", Operation::Down, 2, 3, "ABC", 2, bottom, "Nicht möglich"},
    {"second deleted", Operation::Delete, 1, 2, "ACC", -1, nullptr, nullptr},
    {"first deleted", Operation::Delete, 0, 2, "BCC", -1, nullptr, nullptr},
    {"last deleted", Operation::Delete, 2, 2, "ABC", -1, nullptr, nullptr},
    {"up without selection", Operation::Up, -1, 3, "ABC", -1, noSelection, "Fehler"},
    {"down without selection", Operation::Down, -1, 3, "ABC", -1, noSelection, "Fehler"},
    {"delete without selection", Operation::Delete, -1, 3, "ABC", -1, noSelection, "Fehler"},
};

TEST_F(MovesAndDeletes, OnEntriesABC) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(letteredEntries(3, "ABC"));
        chooseAsUser(options(), c.selected);

        press(options(), c.operation);

        // Byte for byte: the count written last, the old last section left
        // behind, and nothing written at all for a refusal.
        EXPECT_EQ(fake.settingsText(), letteredEntries(c.countAfter, c.entriesAfter));
        // Just the counted letters belong in the list: "ACC" with a count of 2 gives A and C.
        QStringList expectedItems;
        for (int i = 0; i < c.countAfter; ++i)
            expectedItems << QString(QChar(c.entriesAfter[i]));
        EXPECT_EQ(itemsOf(*controls(options()).entryList), expectedItems);
        EXPECT_EQ(selectedIndex(controls(options()).entryList), c.selectedAfter);
        if (c.message) {
            // Ends the test here when the number is wrong, since the next lines read messages[0].
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(fake.messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(fake.messages[0].caption, QString::fromUtf8(c.caption));
        } else {
            EXPECT_TRUE(fake.messages.empty());
        }
        EXPECT_TRUE(fake.errors.empty());

        // The program's own selection shows nothing new in the fields; only
        // a delete empties text and link.
        const bool deleted = c.operation == Operation::Delete && c.selected >= 0;
        // A delete refused for lack of a selection does not count as deleted, so the typed text
        // must survive it.
        EXPECT_EQ(controls(options()).captionEdit->text(),
                  deleted ? QString() : QStringLiteral("getippt"));
        EXPECT_EQ(controls(options()).linkEdit->text(),
                  deleted ? QString() : QStringLiteral("getippt.exe"));
        EXPECT_EQ(controls(options()).colorSwatch->color(), 0x123456);

        EXPECT_EQ(barCaptions(bar()), (QStringList{"A", "B", "C"}));
        // The place for a further entry is the same in every case, so a delete frees no room in
        // the bar.
        EXPECT_EQ(nextEntryPlace(bar()), QRect(0, 63, 50, 20));

        // The next round builds its own windows and expects one message at most, so nothing may
        // carry over.
        windows.reset();
        fake.messages.clear();
    }
}

TEST_F(MovesAndDeletes, DeletedEntryStillLaunchesFromTheBar) {
    start(letteredEntries(3, "ABC"));
    controls(options()).entryList->setCurrentRow(1);
    press(options(), Operation::Delete);

    // Button_2 in the file now holds C; a bar that looked there would launch C's link instead of
    // b.exe.
    shortcutButtons(bar()).at(1)->click();

    ASSERT_EQ(fake.links.size(), 1u);
    EXPECT_EQ(fake.links[0].file, QStringLiteral("b.exe"));
}

TEST_F(MovesAndDeletes, MovedEntriesArriveWithAllThreeKeys) {
    // A separator written without a colour, and a shortcut without a text.
    start("[Buttons]\r\nAnzahl=2\r\n"
          "[Button_1]\r\nText=\r\nLink=L_Separator\r\n"
          "[Button_2]\r\nLink=x.exe\r\nColor=255\r\n");
    controls(options()).entryList->setCurrentRow(0);

    press(options(), Operation::Down);

    IniFile ini(fake.settingsFile());
    // Returned for a missing key, which tells it apart from a key stored with an empty value, as
    // Text of Button_2 is here. Defaults are written out by the move: the missing text arrives as
    // "Leer", the missing colour as -16777201.
    const QString absent = QStringLiteral("<absent>");
    EXPECT_EQ(ini.readText(settings::keys::entryText(1), absent), QStringLiteral("Leer"));
    EXPECT_EQ(ini.readText(settings::keys::entryLink(1), absent), QStringLiteral("x.exe"));
    EXPECT_EQ(ini.readText(settings::keys::entryColor(1), absent), QStringLiteral("255"));
    EXPECT_EQ(ini.readText(settings::keys::entryText(2), absent), QString());
    EXPECT_EQ(ini.readText(settings::keys::entryLink(2), absent), QStringLiteral("L_Separator"));
    EXPECT_EQ(ini.readText(settings::keys::entryColor(2), absent), QStringLiteral("-16777201"));
    EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"Leer", "======"}));
}

TEST_F(MovesAndDeletes, OnlyEntryDeletedLeavesItsSectionAndCountZero) {
    start(letteredEntries(1, "A"));
    controls(options()).entryList->setCurrentRow(0);

    press(options(), Operation::Delete);

    // No later entry exists to copy down, so only the count changes, from 1 to 0.
    EXPECT_EQ(fake.settingsText(), letteredEntries(0, "A"));
    EXPECT_EQ(controls(options()).entryList->count(), 0);
}

struct RefusedCase {
    const char* name;
    Operation operation;
    int selected;
    const char* settings;
    // Refused at the first write when read-only; at the commit otherwise,
    // where the operation grows the file past what the disk takes.
    bool readOnly;
};

// Deleting A copies C's twelve-letter text over the single letter of B while the third section
// stays, so the file would grow by 11 bytes, past the 5 allowed.
const char* const threeEntries = "[Buttons]\r\nAnzahl=3\r\n"
                                 "[Button_1]\r\nText=A\r\nLink=a\r\nColor=1\r\n"
                                 "[Button_2]\r\nText=B\r\nLink=b\r\nColor=2\r\n"
                                 "[Button_3]\r\nText=CCCCCCCCCCCC\r\nLink=c\r\nColor=3\r\n";
// Swapping texts and links keeps their total length, so the growth comes from the missing colour:
// in Button_1 the value 1 becomes -16777201 (8 bytes more) and Button_2 gains the line Color=1 (9
// bytes with its line end), 17 in all against 5 allowed.
const char* const twoEntries = "[Buttons]\r\nAnzahl=2\r\n"
                               "[Button_1]\r\nText=A\r\nLink=aaaaaaaaaaaa\r\nColor=1\r\n"
                               "[Button_2]\r\nText=BBBBBBBBBBBB\r\nLink=b\r\n";

const RefusedCase refusedCases[] = {
    {"delete, disk full", Operation::Delete, 0, threeEntries, false},
    {"move, disk full", Operation::Up, 1, twoEntries, false},
    {"delete, read-only", Operation::Delete, 0, threeEntries, true},
    {"move, read-only", Operation::Down, 0, twoEntries, true},
};

// Both refusals hold for root too. The file stays byte for byte as it was,
// and the list, the fields and the bar as they were.
TEST_F(MovesAndDeletes, RefusedOperationWritesNothing) {
    for (const RefusedCase& c : refusedCases) {
        SCOPED_TRACE(c.name);
        start(c.settings);
        const QStringList itemsBefore = itemsOf(*controls(options()).entryList);
        const QStringList barBefore = barCaptions(bar());
        controls(options()).entryList->setCurrentRow(c.selected);
        // Selecting the row has filled the field; an operation that went on to empty or refill it
        // could show as a difference here.
        const QString shownText = controls(options()).captionEdit->text();
        // Only after start, which has to write the file itself.
        if (c.readOnly)
            chmod(fake.settingsFile().c_str(), 0444);
        {
            // The limit lasts for this block only, so it is lifted before the checks. Its 5 spare
            // bytes are fewer than either operation adds.
            std::optional<FileSizeLimit> limit;
            if (!c.readOnly)
                limit.emplace(std::string(c.settings).size() + 5);
            press(options(), c.operation);
        }

        EXPECT_EQ(fake.settingsText(), c.settings);
        ASSERT_EQ(fake.errors.size(), 1u);
        EXPECT_EQ(fake.errors[0], QString::fromStdString("In " + fake.settingsFile() +
                                                         " kann nicht geschrieben werden"));
        // The operation ended at the refusal: no reload, fields as they were.
        EXPECT_EQ(itemsOf(*controls(options()).entryList), itemsBefore);
        EXPECT_EQ(selectedIndex(controls(options()).entryList), c.selected);
        EXPECT_EQ(controls(options()).captionEdit->text(), shownText);
        EXPECT_EQ(barCaptions(bar()), barBefore);

        windows.reset();
        fake.errors.clear();
        // Makes the file writable again, as the next start has to write it.
        chmod(fake.settingsFile().c_str(), 0644);
    }
}

} // namespace
