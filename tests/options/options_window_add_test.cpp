/*
 * Presses the add, separator, new column and change buttons of the options window and checks the
 * settings file, the bar, the list and the fields after each. The fixture writes a settings text
 * and builds both windows over it. What stands on the bar is turned into plain values, so that a
 * test can compare the bar before and after an operation or a restart. Some tests rewrite the file
 * between the start and the click, which tells apart what the window has listed and what the file
 * holds at that moment.
 */
#include "program_windows.h"
#include "support/bar_controls.h"
#include "support/ends_application.h"
#include "support/fake_services.h"
#include "support/file_size_limit.h"
#include "support/list_items.h"
#include "support/options_controls.h"
#include "support/settings_text.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// What an entry placed on the bar looks like: its kind, caption and place.
struct Placed {
    // Kind, caption and, for a button, its tool tip in one text, such as "button:Neu ->
    // /usr/bin/neu /x" or "separator:Gruppe (bold)".
    QString control;
    QRect geometry;
    // Read from the control for a button. A separator is a label without such a colour, so
    // barEntries() enters the face colour for it.
    StoredColor color;
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this function through the namespace of Placed and uses it to print readable
// values when a comparison fails. It has to stay in the same namespace as the type.
void PrintTo(const Placed& placed, std::ostream* out) {
    *out << placed.control.toStdString() << " at " << placed.geometry.x() << ","
         << placed.geometry.y() << " " << placed.geometry.width() << "x" << placed.geometry.height()
         << " colour " << placed.color;
}

// Keeps the order in which entryControls() gives the controls, and the tests rely on it when they
// take back() as the newest entry. A column break has no control on the bar and so does not appear
// here.
std::vector<Placed> barEntries(const BarWindow& bar) {
    std::vector<Placed> entries;
    for (QWidget* child : entryControls(bar)) {
        if (const auto* button = qobject_cast<LookButton*>(child))
            entries.push_back({"button:" + button->caption() + " -> " + button->toolTip(),
                               button->geometry(), button->color()});
        else if (const auto* panel = qobject_cast<QLabel*>(child))
            entries.push_back({QStringLiteral("separator:") + panel->text() +
                                   (panel->font().bold() ? " (bold)" : ""),
                               panel->geometry(), buttonFaceColor});
    }
    return entries;
}

// Sends a press and a release to the middle of the button, so the click passes through its mouse
// handling.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

class EntryOperations : public ::testing::Test {
protected:
    BarWindow& bar() { return windows->bar(); }
    OptionsWindow& options() { return windows->options(); }

    // Writes the settings file and starts the two windows as the program does.
    void start(const std::string& settings) {
        fake.writeSettings(settings);
        // Without the reset, make_unique() would build the new windows while the old ones still
        // exist, as the pointer drops its old object only after the new one is made.
        windows.reset();
        windows = std::make_unique<ProgramWindows>();
        options().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&options()));
    }

    // Leaves the file as it is, unlike start(), so the new windows show what the operations have
    // written.
    void restart() {
        windows.reset();
        windows = std::make_unique<ProgramWindows>();
    }

    // Declared before the windows, so it is destroyed after them.
    FakeServices fake;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(EntryOperations, AddWritesTheShortcutAndPlacesItBelowTheLastEntry) {
    start(twoShortcuts);
    const std::vector<Placed> before = barEntries(bar());
    controls(options()).captionEdit->setText(QStringLiteral("Neu"));
    controls(options()).linkEdit->setText(QStringLiteral("/usr/bin/neu /x"));
    // The answer of the next colour dialog. The lowest byte is red, and the file gets the value in
    // decimal: 0x0000FF is written as Color=255.
    fake.nextColor = 0x0000FF;
    click(controls(options()).pickColorButton);

    click(controls(options()).addEntryButton);

    EXPECT_EQ(fake.settingsText(), crlf("[Buttons]\nAnzahl=3\n"
                                        "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
                                        "[Button_2]\nText=B\nLink=b\nColor=-16777201\n"
                                        "[Button_3]\nText=Neu\nLink=/usr/bin/neu /x\nColor=255\n"));
    std::vector<Placed> expected = before;
    // Rows are 20 high and start at 3, so the third one is at 3 + 2 * 20 = 43. The button has the
    // face colour although the file has stored 255.
    expected.push_back({"button:Neu -> /usr/bin/neu /x", QRect(0, 43, 50, 20), buttonFaceColor});
    EXPECT_EQ(barEntries(bar()), expected);
    // The options button makes room: it stands 6 below the end of the new entry, which is at 43 +
    // 20 = 63.
    EXPECT_EQ(controls(bar()).optionsButton->y(), 69);
    EXPECT_EQ(nextEntryPlace(bar()), QRect(0, 63, 50, 20));
    EXPECT_TRUE(controls(options()).captionEdit->text().isEmpty());
    EXPECT_TRUE(controls(options()).linkEdit->text().isEmpty());
    // The add empties both texts but leaves the picked colour in the swatch.
    EXPECT_EQ(controls(options()).colorSwatch->color(), 0x0000FF);
    EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"A", "B", "Neu"}));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(fake.errors.empty());
}

TEST_F(EntryOperations, AddStoresThePanelsColour) {
    // The stored number is whatever the swatch holds at the click. A picked 0x00FF00 becomes
    // 65280, and a click on the separator, whose section has no colour, changes the value that the
    // next shortcut gets.
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::string stored;
    } cases[] = {
        {"panel untouched", [] {}, "Color=-16777201"},
        {"colour picked",
         [this] {
             fake.nextColor = 0x00FF00;
             click(controls(options()).pickColorButton);
         },
         "Color=65280"},
        {"separator clicked", [this] { clickRow(*controls(options()).entryList, 0); },
         "Color=536870911"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start("[Buttons]\nAnzahl=1\n[Button_1]\nText=\nLink=L_Separator\n");
        // Runs before the texts are set, since choosing the separator changes the caption field as
        // well.
        c.prepare();
        controls(options()).captionEdit->setText(QStringLiteral("Neu"));
        // An empty link does not stop the add, which writes an empty Link line. The caption is the
        // text it insists on.
        controls(options()).linkEdit->clear();
        click(controls(options()).addEntryButton);
        EXPECT_NE(
            fake.settingsText().find("[Button_2]\r\nText=Neu\r\nLink=\r\n" + c.stored + "\r\n"),
            std::string::npos)
            << fake.settingsText();
    }
}

TEST_F(EntryOperations, AddWithoutTextAsksForItAndChangesNothing) {
    start(twoShortcuts);
    const std::vector<Placed> before = barEntries(bar());
    // The link is filled in and the caption left empty, so the missing caption is what the add
    // refuses.
    controls(options()).linkEdit->setText(QStringLiteral("/usr/bin/neu"));

    click(controls(options()).addEntryButton);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Bitte füllen Sie erst das Formular aus!"));
    EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(fake.settingsText(), twoShortcuts);
    EXPECT_EQ(barEntries(bar()), before);
    EXPECT_EQ(controls(options()).linkEdit->text(), QStringLiteral("/usr/bin/neu"));

    // The link is still in its field, so a caption is all that the second click needs. The entry
    // gets the place at 43, which shows that the refused add used up no row.
    controls(options()).captionEdit->setText(QStringLiteral("Neu"));
    click(controls(options()).addEntryButton);
    EXPECT_EQ(barEntries(bar()).back().geometry, QRect(0, 43, 50, 20));
}

// An entry added to the file by hand while the window is open keeps its
// place: an add takes the number after the entries that the file counts
// then, not after those that the list shows.
TEST_F(EntryOperations, AnAddTakesItsNumberFromTheFileAsItIsThen) {
    // Hand has no Color line, and the expected text below leaves it so: an add writes its own
    // section and the count and touches no other entry.
    const std::string handEdited = crlf("[Buttons]\nAnzahl=3\n"
                                        "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
                                        "[Button_2]\nText=B\nLink=b\nColor=-16777201\n"
                                        "[Button_3]\nText=Hand\nLink=hand\n");
    const struct {
        const char* button;
        // The shortcut gets a Color line, the separator and the column break get none. The column
        // break is called "Neue Spalte" whatever the caption field holds.
        std::string added;
        QString listed;
    } cases[] = {
        {"addEntryButton", "[Button_4]\nText=Neu\nLink=neu\nColor=-16777201\n", "Neu"},
        {"addSeparatorButton", "[Button_4]\nText=Neu\nLink=L_Separator\n", "Neu"},
        {"addColumnBreakButton", "[Button_4]\nText=Neue Spalte\nLink=S_Separator\n", "Neue Spalte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        start(twoShortcuts);
        controls(options()).captionEdit->setText(QStringLiteral("Neu"));
        controls(options()).linkEdit->setText(QStringLiteral("neu"));
        // The window has listed two entries, but the file now counts three. A number taken from
        // the list would be 3 and overwrite Hand; the one taken from the file is 4.
        fake.writeSettings(handEdited);

        click(findControl<LookButton>(options(), c.button));

        std::string expected = handEdited + crlf(c.added);
        // The count has the same length before and after, so the 8 characters of "Anzahl=3" are
        // exchanged in place.
        expected.replace(expected.find("Anzahl=3"), 8, "Anzahl=4");
        EXPECT_EQ(fake.settingsText(), expected);
        // Hand is listed too, so the list is filled from the file again after an add.
        EXPECT_EQ(itemsOf(*controls(options()).entryList),
                  (QStringList{"A", "B", "Hand", c.listed}));
        EXPECT_TRUE(fake.messages.empty());
    }
}

// Entries added while the program runs stand where a restart puts them.
TEST_F(EntryOperations, AddedEntriesStandAsAfterARestart) {
    start(twoShortcuts);
    const auto addShortcut = [this](const char* text) {
        controls(options()).captionEdit->setText(QString::fromUtf8(text));
        controls(options()).linkEdit->setText(QStringLiteral("/bin/") + QString::fromUtf8(text));
        click(controls(options()).addEntryButton);
    };
    addShortcut("C");
    addShortcut("D");
    controls(options()).captionEdit->setText(QStringLiteral("Gruppe"));
    click(controls(options()).addSeparatorButton);
    click(controls(options()).addColumnBreakButton);
    addShortcut("E");
    controls(options()).captionEdit->clear();
    click(controls(options()).addSeparatorButton);
    addShortcut("F");

    const std::vector<Placed> live = barEntries(bar());
    // The list below has nine entries and the bar eight, because the column break only sends the
    // entries after it to the next column.
    ASSERT_EQ(live.size(), 8u);
    // Four shortcuts end at 3 + 4 * 20 = 83. A separator is 16 high and sits 2 below the top of
    // its row, hence 85, and still uses up the full 20. In the new column the separator in row 2
    // is therefore at 23 + 2 = 25, and row 3 starts at 43.
    EXPECT_EQ(live[4].geometry, QRect(0, 85, 50, 16)) << "the separator in row 5";
    EXPECT_EQ(live[5].geometry, QRect(52, 3, 50, 20)) << "row 1 of the new column";
    EXPECT_EQ(live[6].geometry, QRect(52, 25, 50, 16)) << "the empty separator in row 2";
    EXPECT_EQ(live[7].geometry, QRect(52, 43, 50, 20)) << "row 3, below it";
    EXPECT_EQ(itemsOf(*controls(options()).entryList),
              (QStringList{"A", "B", "C", "D", "Gruppe", "Neue Spalte", "E", "======", "F"}));

    // Taken before the restart, which destroys this bar.
    const QSize liveSize = bar().size();
    EXPECT_EQ(nextEntryPlace(bar()), QRect(52, 63, 50, 20));
    restart();
    // The live buttons show the face colour and the rebuilt ones the stored
    // colour, which is the untouched panel's face colour here.
    EXPECT_EQ(barEntries(bar()), live);
    EXPECT_EQ(bar().size(), liveSize);
    EXPECT_EQ(nextEntryPlace(bar()), QRect(52, 63, 50, 20));
}

// typed goes into the file and onto the bar as it is. listed is what the list shows for it, and an
// empty caption is listed as "======".
struct SeparatorCase {
    const char* typed;
    QString listed;
};

TEST_F(EntryOperations, SeparatorIsWrittenWithoutColourAndPlacedBold) {
    for (const SeparatorCase& c :
         {SeparatorCase{"Gruppe", "Gruppe"}, SeparatorCase{"", "======"}}) {
        SCOPED_TRACE(c.typed);
        start(twoShortcuts);
        controls(options()).captionEdit->setText(QString::fromUtf8(c.typed));
        // A separator does not use the link: the file gets L_Separator, and the typed text stays
        // in the field.
        controls(options()).linkEdit->setText(QStringLiteral("bleibt"));

        click(controls(options()).addSeparatorButton);

        EXPECT_EQ(fake.settingsText(), crlf("[Buttons]\nAnzahl=3\n"
                                            "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
                                            "[Button_2]\nText=B\nLink=b\nColor=-16777201\n"
                                            "[Button_3]\nText=" +
                                            std::string(c.typed) + "\nLink=L_Separator\n"));
        // Row 3 starts at 43, and the separator sits 2 below that.
        EXPECT_EQ(barEntries(bar()).back(),
                  (Placed{"separator:" + QString::fromUtf8(c.typed) + " (bold)",
                          QRect(0, 45, 50, 16), buttonFaceColor}));
        // The caption stays as well, whereas adding a shortcut empties the field.
        EXPECT_EQ(controls(options()).captionEdit->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(controls(options()).linkEdit->text(), QStringLiteral("bleibt"));
        EXPECT_EQ(itemsOf(*controls(options()).entryList).last(), c.listed);
        EXPECT_EQ(nextEntryPlace(bar()), QRect(0, 63, 50, 20));
    }
}

TEST_F(EntryOperations, NewColumnIsWrittenAndMovesTheNextShortcutToARowOne) {
    start(twoShortcuts);
    const std::vector<Placed> before = barEntries(bar());
    controls(options()).captionEdit->setText(QStringLiteral("getippt"));
    controls(options()).linkEdit->setText(QStringLiteral("bleibt"));

    click(controls(options()).addColumnBreakButton);

    EXPECT_EQ(fake.settingsText(), crlf("[Buttons]\nAnzahl=3\n"
                                        "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
                                        "[Button_2]\nText=B\nLink=b\nColor=-16777201\n"
                                        "[Button_3]\nText=Neue Spalte\nLink=S_Separator\n"));
    EXPECT_EQ(barEntries(bar()), before);
    // The bar widens at once, before anything stands in the new column. That column starts at 52
    // and is 50 wide, so it ends at 102, with 4 left to the edge.
    EXPECT_EQ(bar().width(), 106);
    EXPECT_EQ(controls(options()).captionEdit->text(), QStringLiteral("getippt"));
    EXPECT_EQ(controls(options()).linkEdit->text(), QStringLiteral("bleibt"));
    EXPECT_EQ(itemsOf(*controls(options()).entryList).last(), QStringLiteral("Neue Spalte"));

    // The break has left both texts in the fields, so this click adds them as a shortcut, the
    // first one in the new column.
    click(controls(options()).addEntryButton);
    EXPECT_EQ(barEntries(bar()).back(),
              (Placed{"button:getippt -> bleibt", QRect(52, 3, 50, 20), buttonFaceColor}));
}

// A delete leaves the former last section behind, colour and all.
TEST_F(EntryOperations, SeparatorInALeftBehindSectionKeepsItsColour) {
    // The file counts one entry, so section 2 is no entry and is not listed. The next add takes
    // number 2 and writes into that section.
    start(crlf("[Buttons]\nAnzahl=1\n[Button_1]\nText=A\nLink=a\n"
               "[Button_2]\nText=Alt\nLink=alt\nColor=255\n"));

    click(controls(options()).addSeparatorButton);

    // Text and Link are replaced. A separator writes no colour, so the old Color line is neither
    // changed nor removed.
    EXPECT_EQ(fake.settingsText(), crlf("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n"
                                        "[Button_2]\nText=\nLink=L_Separator\nColor=255\n"));
}

TEST_F(EntryOperations, ChangeRewritesTheSelectedEntryOnlyInTheFile) {
    start(crlf("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n"
               "[Button_2]\nText=\nLink=L_Separator\n"));
    const std::vector<Placed> before = barEntries(bar());
    clickRow(*controls(options()).entryList, 1);
    controls(options()).captionEdit->setText(QStringLiteral("Gruppe"));

    click(controls(options()).changeEntryButton);

    // A change writes the colour of the swatch even for a separator, so a Color line appears that
    // adding a separator would not write.
    EXPECT_EQ(fake.settingsText(),
              crlf("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n"
                   "[Button_2]\nText=Gruppe\nLink=L_Separator\nColor=536870911\n"));
    // The bar goes on showing the separator without its new caption, as a change places nothing.
    EXPECT_EQ(barEntries(bar()), before);
    EXPECT_EQ(nextEntryPlace(bar()), QRect(0, 43, 50, 20));
    EXPECT_TRUE(controls(options()).captionEdit->text().isEmpty());
    EXPECT_TRUE(controls(options()).linkEdit->text().isEmpty());
    EXPECT_EQ(controls(options()).colorSwatch->color(), noColor);
    EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"A", "Gruppe"}));
    EXPECT_TRUE(controls(options()).entryList->selectedItems().isEmpty());
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(EntryOperations, ChangeWithoutTextWritesNothingAndSaysNothing) {
    start(twoShortcuts);
    clickRow(*controls(options()).entryList, 0);
    controls(options()).captionEdit->clear();

    click(controls(options()).changeEntryButton);

    EXPECT_EQ(fake.settingsText(), twoShortcuts);
    // An empty caption is passed over in silence here, while an add answers it with a message.
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(controls(options()).entryList->selectedItems().isEmpty()) << "the list is reloaded";
}

TEST_F(EntryOperations, ChangeWithNothingSelectedAsksForASelection) {
    start(twoShortcuts);
    // The caption is filled in, so the selection is all that is missing.
    controls(options()).captionEdit->setText(QStringLiteral("Neu"));

    click(controls(options()).changeEntryButton);

    EXPECT_EQ(fake.settingsText(), twoShortcuts);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Bitte wählen Sie erst einen Button aus!"));
    EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(controls(options()).captionEdit->text(), QStringLiteral("Neu"));
}

// The file refuses the first write (read-only) or the commit (a full disk,
// which the operation's writes would grow the file past): the operation ends
// there, and neither the file, nor the bar, nor the fields, nor the list
// (which would show the entry that was written behind the window's back)
// change.
TEST_F(EntryOperations, RefusedWriteEndsTheOperationAtThatWrite) {
    const struct {
        const char* name;
        const char* button;
    } cases[] = {
        {"add", "addEntryButton"},
        {"change", "changeEntryButton"},
        {"separator", "addSeparatorButton"},
        {"new column", "addColumnBreakButton"},
    };
    for (const bool diskFull : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (diskFull ? ", disk full" : ", read-only"));
            start(crlf("[Buttons]\nAnzahl=1\n[Button_1]\nText=A\nLink=a\n"));
            clickRow(*controls(options()).entryList, 0);
            controls(options()).captionEdit->setText(QStringLiteral("Neu"));
            controls(options()).linkEdit->setText(QStringLiteral("neu"));
            const std::vector<Placed> before = barEntries(bar());
            // The window has listed A alone, and the file now holds A and B. A reload after the
            // refusal would bring B into the list, and an entry placed in spite of it would move
            // the next place from 23 to 43.
            fake.writeSettings(twoShortcuts);
            if (!diskFull)
                fake.makeSettingsReadOnly();
            // The services are shared by all cases of the loop, so errors of an earlier case would
            // otherwise be counted here.
            fake.errors.clear();
            {
                // Only the disk-full cases set a limit, one byte above the present size, so that
                // the text the operation adds cannot fit. The block ends the limit right after the
                // click, before the checks and the next start().
                std::optional<FileSizeLimit> limit;
                if (diskFull)
                    limit.emplace(twoShortcuts.size() + 1);
                click(findControl<LookButton>(options(), c.button));
            }

            // Exactly one error is expected: an operation that went on after the refusal could
            // report more.
            EXPECT_EQ(fake.errors,
                      (std::vector<QString>{QString::fromStdString(
                          "In " + fake.settingsFile() + " kann nicht geschrieben werden")}));
            EXPECT_EQ(fake.settingsText(), twoShortcuts);
            EXPECT_EQ(barEntries(bar()), before);
            EXPECT_EQ(controls(options()).captionEdit->text(), QStringLiteral("Neu"));
            EXPECT_EQ(controls(options()).linkEdit->text(), QStringLiteral("neu"));
            EXPECT_EQ(itemsOf(*controls(options()).entryList), QStringList{"A"});
            EXPECT_EQ(nextEntryPlace(bar()), QRect(0, 23, 50, 20))
                << "nothing placed, not even a column break";
            // Gives back the right to write, which the next case needs for its settings. Where the
            // right was never taken away, adding it changes nothing.
            std::filesystem::permissions(fake.settingsFile(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
    }
}

// "&Separator hinzufügen" and "&Schließen" both mark S. Alt+S only moves
// the focus from one to the other, in the order of the window, pressing
// neither; Enter or Space then presses the focused one.
TEST_F(EntryOperations, AltSMovesTheFocusBetweenTheTwoButtonsThatMarkS) {
    start(twoShortcuts);
    // Qt runs a shortcut only in the active window, so Alt+S would have no effect before this.
    options().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options()));
    LookButton* separator = controls(options()).addSeparatorButton;
    LookButton* close = controls(options()).saveAndRestartButton;
    // Gives back the widget that has the focus after the key, so each call shows one step of the
    // round.
    const auto altS = [this] {
        QTest::keyClick(&options(), Qt::Key_S, Qt::AltModifier);
        return QApplication::focusWidget();
    };

    EXPECT_EQ(altS(), separator);
    EXPECT_EQ(altS(), close);
    EXPECT_EQ(altS(), separator);
    // A button that an accelerator clicks shows pressed until the click.
    EXPECT_FALSE(separator->isDown());
    EXPECT_FALSE(close->isDown());
    EXPECT_EQ(fake.settingsText(), twoShortcuts);

    // Sent to the button that the last Alt+S has focused. With an empty caption it adds a
    // separator, listed as "======".
    QTest::keyClick(separator, Qt::Key_Return);
    EXPECT_EQ(itemsOf(*controls(options()).entryList).last(), QStringLiteral("======"));
    EXPECT_EQ(barEntries(bar()).size(), 3u);

    // The separator button still has the focus after its click, so the next Alt+S goes on to the
    // other one.
    ASSERT_EQ(altS(), close);
    // The press ends the application, so it is made inside endsApplication(), which tells whether
    // that happened. The button has started one program as well.
    EXPECT_TRUE(endsApplication([close] { QTest::keyClick(close, Qt::Key_Space); }));
    EXPECT_EQ(fake.startedPrograms.size(), 1u);
}

} // namespace
