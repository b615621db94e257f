#include "options/selected_index.h"
#include "program_windows.h"
#include "settings/entry.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A file that counts 10,500 entries; some of those beyond the list's 10,000
// are present, and must survive every operation.
const std::string beyondTheList = "[Buttons]\r\nAnzahl=10500\r\n"
                                  "[Button_1]\r\nText=Eins\r\nLink=eins.exe\r\n"
                                  "[Button_2]\r\nText=Zwei\r\nLink=zwei.exe\r\n"
                                  "[Button_10001]\r\nText=Jenseits\r\nLink=jenseits.exe\r\n"
                                  "[Button_10500]\r\nText=Letzter\r\nLink=letzter.exe\r\n";

// A file whose 10,000 entries fill the list.
const std::string fullList = "[Buttons]\r\nAnzahl=10000\r\n"
                             "[Button_1]\r\nText=Eins\r\nLink=eins.exe\r\n"
                             "[Button_10001]\r\nText=Zurueckgelassen\r\nLink=alt.exe\r\n";

const QString beyondMessage = QStringLiteral(
    "Die Einstellungsdatei zählt 10.500 Buttons, die Liste zeigt aber höchstens 10.000. Damit "
    "keiner davon verloren geht, wird nichts hinzugefügt, verschoben oder gelöscht.");
const QString fullMessage = QStringLiteral(
    "Die Liste zeigt höchstens 10.000 Buttons und ist voll. Ein weiterer Button wird nicht "
    "hinzugefügt.");

struct Case {
    const char* name;
    const std::string& settings;
    const char* button;
    int selected; // -1: none
    const QString& message;
};

const Case cases[] = {
    {"add", beyondTheList, "addEntryButton", -1, beyondMessage},
    {"separator", beyondTheList, "addSeparatorButton", -1, beyondMessage},
    {"new column", beyondTheList, "addColumnBreakButton", -1, beyondMessage},
    {"up", beyondTheList, "moveUpButton", 1, beyondMessage},
    {"down", beyondTheList, "moveDownButton", 0, beyondMessage},
    {"down from the last listed", beyondTheList, "moveDownButton", 9999, beyondMessage},
    {"delete", beyondTheList, "deleteButton", 0, beyondMessage},
    {"add to a full list", fullList, "addEntryButton", -1, fullMessage},
    {"separator to a full list", fullList, "addSeparatorButton", -1, fullMessage},
    {"new column to a full list", fullList, "addColumnBreakButton", -1, fullMessage},
};

// Where the file counts more entries than the list shows, or the list is
// full, the operations would lose or overwrite entries the list does not
// show: each is refused with the reason, and nothing is written or placed.
TEST(ListLimit, OperationsThatWouldLoseAnEntryAreRefused) {
    FakeServices fake;
    std::optional<ProgramWindows> windows;
    std::string settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal changes nothing, so the windows serve the next case too.
        if (settings != c.settings) {
            windows.reset();
            settings = c.settings;
            fake.writeSettings(settings);
            windows.emplace();
        }
        OptionsWindow& options = windows->options();
        ASSERT_EQ(controls(options).entryList->count(), 10000);
        if (c.selected >= 0)
            controls(options).entryList->setCurrentRow(c.selected);
        controls(options).captionEdit->setText(QStringLiteral("Neu"));
        controls(options).linkEdit->setText(QStringLiteral("neu.exe"));
        fake.messages.clear();

        findControl<LookButton>(options, c.button)->click();

        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.message);
        EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Nicht möglich"));
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_EQ(fake.settingsText(), settings);
        EXPECT_EQ(controls(options).entryList->count(), 10000);
        EXPECT_EQ(itemsOf(*controls(options).entryList).mid(0, 2),
                  (QStringList{"Eins", settings == fullList ? "Leer" : "Zwei"}));
        EXPECT_EQ(selectedIndex(controls(options).entryList), c.selected);
        EXPECT_EQ(controls(options).captionEdit->text(), QStringLiteral("Neu"));
        EXPECT_EQ(entryControls(windows->bar()).size(), std::size_t{MaxEntries});
    }
}

} // namespace
