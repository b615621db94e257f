/*
 * Drops files, folders and addresses on the bar and checks that the settings file, the bar's
 * buttons and the options window's list agree afterwards. The fixture's start() writes the
 * settings and builds and shows both windows; the drop then goes to the bar as Qt events. Refusals
 * come in two forms. Data that cannot become a link is turned away as a drag, whereas a full list,
 * a line break in a name or a file that cannot be written shows only after the drop was taken,
 * through a recorded message or error.
 */
#include "program_windows.h"
#include "support/bar_controls.h"
#include "support/drag_and_drop.h"
#include "support/dropped_items.h"
#include "support/fake_services.h"
#include "support/list_items.h"
#include "support/options_controls.h"
#include "support/settings_text.h"

#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// An entry as the file holds it after an add that left the colour as it was.
std::string storedEntry(int n, const QString& caption, const QString& link) {
    // The caption and link are written as given, so a caller passes the link with its blanks
    // already escaped.
    return crlf("[Button_" + std::to_string(n) + "]\nText=" + caption.toStdString() +
                "\nLink=" + link.toStdString() + "\nColor=-16777201\n");
}

// The bar shows the entries with its default widths: a column of 50 beside
// an empty part, up to 150.
const QPoint emptyPart(120, 10);
// The middle of the first button, which covers 0 to 50 across and 3 to 23 down.
const QPoint firstShortcut(25, 13);

// The bar and the options window as the program starts them, both shown.
class BarDrop : public ::testing::Test {
protected:
    // Looks the window up at each call, since start() replaces the windows and a kept reference
    // would dangle.
    BarWindow& bar() { return windows->bar(); }
    OptionsWindow& options() { return windows->options(); }

    // May be called again within a test. The settings are written first, because the windows are
    // built from them, and the old windows are destroyed before the new ones are made, so that two
    // sets never exist side by side.
    void start(const std::string& settings) {
        fake.writeSettings(settings);
        windows.reset();
        windows = std::make_unique<ProgramWindows>();
        bar().show();
        options().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar()));
    }

    // One text for each shortcut, in the bar's order. The link is taken from the tool tip, so this
    // checks what the user can see and not what the file holds.
    QStringList shortcutsShown() {
        QStringList shown;
        for (const LookButton* button : shortcutButtons(bar()))
            shown << button->caption() + " -> " + button->toolTip();
        return shown;
    }

    // The order matters at the end: members are destroyed from the last to the first, so the
    // windows go before the services and the dropped files.
    DroppedItems items;
    FakeServices fake;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(BarDrop, EachKindOfItemIsAddedAsHinzufuegenAddsIt) {
    const QString& root = items.root;
    // The places vary because a drop counts anywhere on the bar, also on a shortcut or a fixed
    // button. The captions come from different sources: the desktop entry's is "Rechner" and not
    // its file name, a file or folder gives its name, and a web address its host. Blanks in paths
    // are escaped with a backslash; a web address is opened through xdg-open, while a mail address
    // is the link itself.
    const struct {
        const char* kind;
        QUrl item;
        QPoint at;
        QString caption;
        QString link;
    } cases[] = {
        {"desktop entry, on the empty part", items.file("Meine Starter/rechner.desktop"), emptyPart,
         "Rechner", root + "/Meine\\ Starter/rechner.desktop"},
        {"file, on a shortcut", items.file("Meine Briefe/Antrag 2.odt"), firstShortcut,
         "Antrag 2.odt", root + "/Meine\\ Briefe/Antrag\\ 2.odt"},
        {"folder, on the empty part", items.file("Meine Briefe"), emptyPart, "Meine Briefe",
         root + "/Meine\\ Briefe"},
        {"web address, on \"Beenden\"", QUrl("https://example.org/seite?q=1"), QPoint(25, 95),
         "example.org", root + "/bin/xdg-open https://example.org/seite?q=1"},
        {"e-mail address, on a shortcut", QUrl("mailto:anna@example.org"), firstShortcut,
         "mailto:anna@example.org", "mailto:anna@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        start(twoShortcuts);
        // Starts afresh for each case, so that the new entry is number 3 each time.
        const auto data = draggedUrls({c.item});

        const DragOutcome outcome = dragAndDrop(bar(), c.at, *data);

        EXPECT_TRUE(outcome.offered);
        EXPECT_TRUE(outcome.dropped);
        EXPECT_EQ(fake.settingsText(), crlf("[Buttons]\nAnzahl=3\n"
                                            "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
                                            "[Button_2]\nText=B\nLink=b\nColor=-16777201\n") +
                                           storedEntry(3, c.caption, c.link));
        EXPECT_EQ(shortcutsShown(), (QStringList{"A -> a", "B -> b", c.caption + " -> " + c.link}));
        // The third row starts at 3 + 2 * 20 = 43 and ends at 63; the options button follows 6
        // below, at 69.
        EXPECT_EQ(shortcutButtons(bar()).back()->geometry(), QRect(0, 43, 50, 20));
        EXPECT_EQ(shortcutButtons(bar()).back()->color(), buttonFaceColor);
        EXPECT_EQ(controls(bar()).optionsButton->y(), 69);
        // The options window was open during the drop and has to show the new entry without being
        // opened again.
        EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"A", "B", c.caption}));
        EXPECT_TRUE(fake.messages.empty());
        EXPECT_TRUE(fake.errors.empty());
    }
}

TEST_F(BarDrop, SeveralItemsAreAddedInTheirOrder) {
    start(twoShortcuts);
    const auto data =
        draggedUrls({items.file("Meine Briefe/Antrag 2.odt"),
                     items.file("Meine Starter/rechner.desktop"), QUrl("http://example.org")});

    EXPECT_TRUE(dragAndDrop(bar(), emptyPart, *data).dropped);

    const QString& root = items.root;
    EXPECT_EQ(fake.settingsText(),
              crlf("[Buttons]\nAnzahl=5\n"
                   "[Button_1]\nText=A\nLink=a\nColor=-16777201\n"
                   "[Button_2]\nText=B\nLink=b\nColor=-16777201\n") +
                  storedEntry(3, "Antrag 2.odt", root + "/Meine\\ Briefe/Antrag\\ 2.odt") +
                  storedEntry(4, "Rechner", root + "/Meine\\ Starter/rechner.desktop") +
                  storedEntry(5, "example.org", root + "/bin/xdg-open http://example.org"));
    EXPECT_EQ(itemsOf(*controls(options()).entryList),
              (QStringList{"A", "B", "Antrag 2.odt", "Rechner", "example.org"}));
    // Three new rows below the two old ones: the fifth starts at 3 + 4 * 20 = 83, and the options
    // button moves to 83 + 20 + 6 = 109.
    EXPECT_EQ(shortcutButtons(bar()).size(), 5u);
    EXPECT_EQ(shortcutButtons(bar()).back()->geometry(), QRect(0, 83, 50, 20));
    EXPECT_EQ(controls(bar()).optionsButton->y(), 109);
}

// What cannot become a link is not offered a drop, and a drop made all the
// same writes nothing.
TEST_F(BarDrop, WhatNoLinkOpensIsRefused) {
    // The last case holds a file that could be added alone; the remote one beside it makes the bar
    // refuse both.
    const struct {
        const char* kind;
        std::unique_ptr<QMimeData> data;
    } cases[] = {
        {"plain text", draggedText("/usr/bin/xterm")},
        {"remote file", draggedUrls({QUrl("sftp://server/home/anna/Brief.odt")})},
        {"a local file with a remote one",
         draggedUrls({items.file("Meine Briefe/Antrag 2.odt"), QUrl("smb://server/a.txt")})},
    };
    // Once for all cases is enough, because none of them may change anything.
    start(twoShortcuts);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_FALSE(dragAndDrop(bar(), emptyPart, *c.data).offered);

        // Sent straight to the bar, without the drag event that was refused before, to show that
        // the drop handler checks the data itself.
        QDropEvent drop(emptyPart, Qt::CopyAction, c.data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar(), &drop);
        // Lets work that the drop may have queued run first; otherwise the checks below could pass
        // too early.
        QCoreApplication::processEvents();
        EXPECT_FALSE(drop.isAccepted());

        EXPECT_EQ(fake.settingsText(), twoShortcuts);
        EXPECT_EQ(shortcutsShown(), (QStringList{"A -> a", "B -> b"}));
        EXPECT_TRUE(fake.messages.empty());
    }
}

// A drop is never taken as a move: the source would delete what it moved.
TEST_F(BarDrop, TheItemStaysWhereItWas) {
    start(twoShortcuts);
    const auto data = draggedUrls({items.file("Meine Briefe/Antrag 2.odt")});
    // A link is preferred to a copy, and a copy to nothing. An empty taken means that the drag is
    // refused, as when the source offers only a move.
    const struct {
        Qt::DropActions offered;
        std::optional<Qt::DropAction> taken;
    } cases[] = {
        {Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
        {Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
        {Qt::MoveAction, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.offered));
        // Only the entering is sent and nothing is dropped, so the cases can share one start.
        QDragEnterEvent enter(emptyPart, c.offered, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken.has_value());
        // The action is compared only for an accepted drag; a refused one has none to compare.
        if (c.taken) {
            EXPECT_EQ(enter.dropAction(), *c.taken);
        }
    }
}

TEST_F(BarDrop, TheOptionsWindowKeepsWhatTheUserIsEditing) {
    start(twoShortcuts);
    // Row 1 is the second entry, B with the link b. The caption typed next is not saved, so it
    // exists only in the edit field.
    clickRow(*controls(options()).entryList, 1);
    controls(options()).captionEdit->setText(QStringLiteral("Getippt"));
    controls(options()).xpLookCheck->setChecked(false);
    const auto data = draggedUrls({items.file("Meine Briefe")});

    dragAndDrop(bar(), emptyPart, *data);

    EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"A", "B", "Meine Briefe"}));
    // The row must stay selected without being loaded again, since loading it would put the stored
    // "B" over the typed caption.
    EXPECT_EQ(controls(options()).entryList->currentRow(), 1);
    EXPECT_EQ(controls(options()).captionEdit->text(), "Getippt");
    EXPECT_EQ(controls(options()).linkEdit->text(), "b");
    EXPECT_FALSE(controls(options()).xpLookCheck->isChecked());
}

// All items of a drop land in one write: where they do not all fit, none
// is added, with the message of a full list.
TEST_F(BarDrop, AtTheListsLimitTheDropIsRefusedWhole) {
    const QString fullMessage = QStringLiteral(
        "Die Liste zeigt höchstens 10.000 Buttons und ist voll. Ein weiterer Button wird nicht "
        "hinzugefügt.");
    // The count alone decides how much room is left, although only the first entry has a section:
    // 9999 + 2 is over 10000, 9999 + 1 is not.
    const std::string oneFree = crlf("[Buttons]\nAnzahl=9999\n[Button_1]\nText=Eins\nLink=eins\n");
    start(oneFree);
    // Measured and not assumed, so that the checks below depend only on how the number changes.
    const std::size_t placed = entryControls(bar()).size();
    const auto two = draggedUrls({items.file("Meine Briefe"), items.file("Meine Starter")});

    // The drop itself counts as taken, since the items are of a kind that the bar accepts; the
    // refusal follows as a message.
    EXPECT_TRUE(dragAndDrop(bar(), emptyPart, *two).dropped);

    EXPECT_EQ(fake.settingsText(), oneFree);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, fullMessage);
    EXPECT_EQ(fake.messages[0].caption, "Nicht möglich");
    EXPECT_EQ(entryControls(bar()).size(), placed);

    // Emptied so that the next checks see only the messages of the later drops.
    fake.messages.clear();
    const auto one = draggedUrls({items.file("Meine Briefe")});
    dragAndDrop(bar(), emptyPart, *one);

    // The new entry gets the number after the count, 10000, and not the first number without a
    // section, which would be 2.
    EXPECT_EQ(fake.settingsText(),
              crlf("[Buttons]\nAnzahl=10000\n[Button_1]\nText=Eins\nLink=eins\n") +
                  storedEntry(10000, "Meine Briefe", items.root + "/Meine\\ Briefe"));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(entryControls(bar()).size(), placed + 1);
    EXPECT_EQ(controls(options()).entryList->count(), 10000);

    // The same item once more, now with the list full: even a single one is refused, and the
    // number of placed entries stays at one more than at the start.
    dragAndDrop(bar(), emptyPart, *one);

    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, fullMessage);
    EXPECT_EQ(entryControls(bar()).size(), placed + 1);
}

// No line of the file can hold a name with a line break, and one made a
// blank would open another file: such a drop is refused whole.
TEST_F(BarDrop, ANameWithALineBreakIsRefused) {
    start(twoShortcuts);
    // The file really exists, so the refusal is due to its name and not to a missing file.
    std::ofstream((items.root + "/Brief\nalt.odt").toStdString()) << "";
    // The folder comes first and could be added alone, so a bar that wrote item by item would
    // leave it in the file.
    const auto data = draggedUrls({items.file("Meine Briefe"), items.file("Brief\nalt.odt")});

    EXPECT_TRUE(dragAndDrop(bar(), emptyPart, *data).dropped);

    EXPECT_EQ(fake.settingsText(), twoShortcuts);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Text und Link dürfen keinen Zeilenumbruch enthalten.");
    EXPECT_EQ(fake.messages[0].caption, "Fehler");
    EXPECT_EQ(shortcutsShown(), (QStringList{"A -> a", "B -> b"}));
}

TEST_F(BarDrop, AFileThatCannotBeWrittenIsReportedAndNothingIsPlaced) {
    start(twoShortcuts);
    // Only after start(), which has to write the file itself.
    fake.makeSettingsReadOnly();
    const auto data = draggedUrls({items.file("Meine Briefe")});

    dragAndDrop(bar(), emptyPart, *data);

    EXPECT_EQ(fake.settingsText(), twoShortcuts);
    ASSERT_EQ(fake.errors.size(), 1u);
    EXPECT_EQ(fake.errors[0], QString::fromStdString("In " + fake.settingsFile() +
                                                     " kann nicht geschrieben werden"));
    // The bar and the list follow the file: as the write failed, neither may show an entry that
    // would be gone at the next start.
    EXPECT_EQ(shortcutsShown(), (QStringList{"A -> a", "B -> b"}));
    EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"A", "B"}));
}

} // namespace
