#include "program_windows.h"
#include "settings/entry.h"
#include "settings/ini_file.h"
#include "settings/stored_entry.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string twoShortcuts = "[Buttons]\r\nAnzahl=2\r\n"
                                 "[Button_1]\r\nText=A\r\nLink=a\r\n"
                                 "[Button_2]\r\nText=B\r\nLink=b\r\n";

// count times the character c, which may lie beyond the Basic Multilingual
// Plane and take two UTF-16 units.
QString repeated(char32_t c, int count) {
    return QString::fromUcs4(&c, 1).repeated(count);
}

// The reader gives back 2,047 characters of a value: an umlaut counts once
// though it takes two bytes in the file, and a character beyond the Basic
// Multilingual Plane once though it takes two UTF-16 units and four bytes.
const QString longest = repeated(U'a', 2047);
const QString tooLong = repeated(U'a', 2048);
const QString longestUmlauts = repeated(U'ä', 2047);
const QString tooLongUmlauts = repeated(U'ä', 2048);
const QString longestFaces = repeated(U'\U0001F600', 2047);
const QString tooLongFaces = repeated(U'\U0001F600', 2048);

const QString tooLongMessage =
    QStringLiteral("Text und Link dürfen jeweils höchstens 2.047 Zeichen lang sein.");

class LongTexts : public ::testing::Test {
protected:
    // Starts the windows on two shortcuts, as the program does.
    void start() {
        fake.writeSettings(twoShortcuts);
        fake.messages.clear();
        windows = std::make_unique<ProgramWindows>();
    }

    OptionsWindow& options() { return windows->options(); }

    // Fills the fields, first selecting entry 1 for a change, and clicks
    // the operation's button.
    void operate(const char* button, const QString& caption, const QString& link) {
        if (std::string(button) == "changeEntryButton")
            clickRow(*controls(options()).entryList, 0);
        controls(options()).captionEdit->setText(caption);
        controls(options()).linkEdit->setText(link);
        QTest::mouseClick(findControl<LookButton>(options(), button), Qt::LeftButton);
    }

    StoredCaption stored(int n) const {
        return settings::readCaption(IniFile(fake.settingsFile()), n);
    }

    FakeServices fake;
    std::unique_ptr<ProgramWindows> windows;
};

struct LongTextCase {
    const char* name;
    const char* button;
    QString caption;
    QString link;
};

// A caption or link longer than the reader gives back whole is refused with
// a message, and nothing is written or placed; the fields keep the texts.
TEST_F(LongTexts, ATextThatWouldBeCutIsRefused) {
    const LongTextCase cases[] = {
        {"add, caption", "addEntryButton", tooLong, QStringLiteral("a")},
        {"add, link", "addEntryButton", QStringLiteral("A"), tooLong},
        {"add, umlauts", "addEntryButton", tooLongUmlauts, QStringLiteral("a")},
        {"add, beyond the plane", "addEntryButton", QStringLiteral("A"), tooLongFaces},
        {"separator", "addSeparatorButton", tooLong, QString()},
        {"change, caption", "changeEntryButton", tooLongUmlauts, QStringLiteral("a")},
        {"change, link", "changeEntryButton", QStringLiteral("A"), tooLong},
    };
    for (const LongTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const std::size_t placed = entryControls(windows->bar()).size();

        operate(c.button, c.caption, c.link);

        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, tooLongMessage);
        EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Fehler"));
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_EQ(fake.settingsText(), twoShortcuts);
        EXPECT_EQ(entryControls(windows->bar()).size(), placed);
        EXPECT_EQ(itemsOf(*controls(options()).entryList), (QStringList{"A", "B"}));
        EXPECT_EQ(controls(options()).captionEdit->text(), c.caption);
        EXPECT_EQ(controls(options()).linkEdit->text(), c.link);
    }
}

// Texts of the longest length are written, and read back whole after a
// move has rewritten them at another number.
TEST_F(LongTexts, TheLongestTextsSurviveAMove) {
    const struct {
        LongTextCase operation;
        int entry;
        QString storedLink;
    } cases[] = {
        {{"add", "addEntryButton", longestUmlauts, longestFaces}, 3, longestFaces},
        {{"separator", "addSeparatorButton", longest, QString()}, 3, QStringLiteral("L_Separator")},
        {{"change", "changeEntryButton", longestFaces, longestUmlauts}, 1, longestUmlauts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation.name);
        start();
        operate(c.operation.button, c.operation.caption, c.operation.link);
        ASSERT_TRUE(fake.messages.empty());
        EXPECT_EQ(stored(c.entry).text, c.operation.caption);
        EXPECT_EQ(stored(c.entry).link, c.storedLink);

        // Entry 2 swaps places with the written one, which lands at 2.
        clickRow(*controls(options()).entryList, 1);
        QTest::mouseClick(c.entry < 2 ? controls(options()).moveUpButton
                                      : controls(options()).moveDownButton,
                          Qt::LeftButton);
        ASSERT_TRUE(fake.messages.empty());
        EXPECT_EQ(stored(2).text, c.operation.caption);
        EXPECT_EQ(stored(2).link, c.storedLink);
    }
}

} // namespace
