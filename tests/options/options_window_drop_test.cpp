/*
 * Drags URLs and text onto the link field of the options window, then checks whether the drop was
 * offered and what the fields and the settings file hold. Before each test the fixture writes one
 * stored shortcut, builds the windows on it and shows the options window. dropOnLinkField then
 * delivers the data at the field's centre and returns the outcome, while fake gives the settings
 * text for comparison.
 */
#include "program_windows.h"
#include "support/drag_and_drop.h"
#include "support/dropped_items.h"
#include "support/fake_services.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Stored state that both tests start from, and the exact text the file must still have after a
// drop.
const std::string oneShortcut = "[Buttons]\r\nAnzahl=1\r\n"
                                "[Button_1]\r\nText=A\r\nLink=a\r\nColor=-16777201\r\n";

// The options window shown as "Optionen" shows it.
class LinkFieldDrop : public ::testing::Test {
protected:
    OptionsWindow& options() { return windows->options(); }

    void SetUp() override {
        fake.writeSettings(oneShortcut);
        windows.emplace();
        options().show();
        // A fatal failure here also keeps the test body from running, so no drag is sent to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&options()));
    }

    // Drops data on the middle of the link field.
    DragOutcome dropOnLinkField(const QMimeData& data) {
        QLineEdit* field = controls(options()).linkEdit;
        // The drag goes to the window, not to the field, so the field's centre is translated into
        // window coordinates first.
        return dragAndDrop(options(), field->mapTo(&options(), field->rect().center()), data);
    }

    DroppedItems items;
    FakeServices fake;
    // Optional so that SetUp can write the settings before the windows are built; declared last,
    // so destroyed before fake and items.
    std::optional<ProgramWindows> windows;
};

// The fields are filled as a drop on the bar would write the entry; the
// file is written only by "&Hinzufügen" or "Gewählten Button än&dern".
TEST_F(LinkFieldDrop, FillsTheLinkAndAnEmptyCaption) {
    const QString& root = items.root;
    const struct {
        const char* kind;
        QUrl item;
        QString typedCaption;
        QString caption;
        QString link;
    } cases[] = {
        {"desktop entry", items.file("Meine Starter/rechner.desktop"), "", "Rechner",
         root + "/Meine\\ Starter/rechner.desktop"},
        {"file", items.file("Meine Briefe/Antrag 2.odt"), "", "Antrag 2.odt",
         root + "/Meine\\ Briefe/Antrag\\ 2.odt"},
        {"folder", items.file("Meine Briefe"), "", "Meine Briefe", root + "/Meine\\ Briefe"},
        {"web address", QUrl("https://example.org/"), "", "example.org",
         root + "/bin/xdg-open https://example.org/"},
        {"e-mail address", QUrl("mailto:anna@example.org"), "", "mailto:anna@example.org",
         "mailto:anna@example.org"},
        {"file, with a caption typed", items.file("Meine Briefe/Antrag 2.odt"), "Mein Antrag",
         "Mein Antrag", root + "/Meine\\ Briefe/Antrag\\ 2.odt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        controls(options()).captionEdit->setText(c.typedCaption);
        // The old text shows that a drop replaces the link: text merely inserted would leave "alt"
        // in the result.
        controls(options()).linkEdit->setText(QStringLiteral("alt"));
        const auto data = draggedUrls({c.item});

        EXPECT_TRUE(dropOnLinkField(*data).dropped);

        EXPECT_EQ(controls(options()).captionEdit->text(), c.caption);
        EXPECT_EQ(controls(options()).linkEdit->text(), c.link);
        EXPECT_EQ(fake.settingsText(), oneShortcut);
        EXPECT_EQ(itemsOf(*controls(options()).entryList), QStringList{"A"});
    }

    // Stores what the last case left in the fields, so that case has to stay last: its typed
    // caption becomes Text of Button_2, and Anzahl goes from 1 to 2.
    controls(options()).addEntryButton->click();

    EXPECT_EQ(fake.settingsText(), "[Buttons]\r\nAnzahl=2\r\n"
                                   "[Button_1]\r\nText=A\r\nLink=a\r\nColor=-16777201\r\n"
                                   "[Button_2]\r\nText=Mein Antrag\r\nLink=" +
                                       (root + "/Meine\\ Briefe/Antrag\\ 2.odt").toStdString() +
                                       "\r\nColor=-16777201\r\n");
}

// The field holds one link: several items, or one that no link opens, are
// not offered a drop. Dropped text goes in as typed text.
TEST_F(LinkFieldDrop, TakesOneItemOrText) {
    // Each of these two is accepted alone in the test above, so the refusal is due to their
    // number.
    const auto several =
        draggedUrls({items.file("Meine Briefe"), items.file("Meine Briefe/Antrag 2.odt")});
    const auto remote = draggedUrls({QUrl("sftp://server/Brief.odt")});
    for (const QMimeData* data : {several.get(), remote.get()}) {
        controls(options()).linkEdit->setText(QStringLiteral("alt"));
        EXPECT_FALSE(dropOnLinkField(*data).offered);
        EXPECT_EQ(controls(options()).linkEdit->text(), "alt");
        EXPECT_TRUE(controls(options()).captionEdit->text().isEmpty());
    }

    // Emptied first so that the dropped text is all the field holds afterwards.
    controls(options()).linkEdit->clear();
    const auto text = draggedText(QStringLiteral("/usr/bin/xterm -e top"));
    EXPECT_TRUE(dropOnLinkField(*text).dropped);
    EXPECT_EQ(controls(options()).linkEdit->text(), "/usr/bin/xterm -e top");
    // Unlike a dropped file, text suggests no caption.
    EXPECT_TRUE(controls(options()).captionEdit->text().isEmpty());
    EXPECT_EQ(fake.settingsText(), oneShortcut);
}

} // namespace
