/*
 * Checks that a line break in the caption or link makes an add, a separator or a change fail with
 * one message and without any effect. Each case has its own services and windows, built after the
 * settings are written, and compares the file, the bar, the list and the fields with what they
 * held before the click.
 */
#include "program_windows.h"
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

// A picked or dropped file name may hold a line break, which no line of the
// settings file can: the operation is refused with a message, and nothing is
// written or placed; the fields keep the texts.
TEST(LineBreaks, ATextOrLinkWithALineBreakIsRefused) {
    // The breaks are a lone line feed, a lone carriage return and the two together, at the start,
    // inside and at the end of a text.
    const struct {
        const char* name;
        const char* button;
        QString caption;
        QString link;
    } cases[] = {
        {"add, caption", "addEntryButton", QStringLiteral("Zwei\nZeilen"), QStringLiteral("a")},
        {"add, link", "addEntryButton", QStringLiteral("A"), QStringLiteral("/home/a/B\nrief")},
        {"separator", "addSeparatorButton", QStringLiteral("Gruppe\r"), QString()},
        {"change, link", "changeEntryButton", QStringLiteral("A"), QStringLiteral("\r\na")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must outlive the windows, so it is declared before them.
        FakeServices fake;
        fake.writeSettings(twoShortcuts);
        ProgramWindows windows;
        OptionsWindow& options = windows.options();
        const std::size_t placed = entryControls(windows.bar()).size();
        // A change needs a selected entry. The click comes before the texts are set, since
        // choosing a row fills in that entry's own caption.
        if (std::string(c.button) == "changeEntryButton")
            clickRow(*controls(options).entryList, 0);
        controls(options).captionEdit->setText(c.caption);
        controls(options).linkEdit->setText(c.link);

        QTest::mouseClick(findControl<LookButton>(options, c.button), Qt::LeftButton);

        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text,
                  QStringLiteral("Text und Link dürfen keinen Zeilenumbruch enthalten."));
        EXPECT_EQ(fake.messages[0].caption, QStringLiteral("Fehler"));
        EXPECT_EQ(fake.settingsText(), twoShortcuts);
        EXPECT_EQ(entryControls(windows.bar()).size(), placed);
        EXPECT_EQ(itemsOf(*controls(options).entryList), (QStringList{"A", "B"}));
        EXPECT_EQ(controls(options).captionEdit->text(), c.caption);
        EXPECT_EQ(controls(options).linkEdit->text(), c.link);
    }
}

} // namespace
