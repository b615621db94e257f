/*
 * Checks a push button that takes a stored colour, switches between two looks and is clicked by
 * Enter as well as Space. The colour ends up in the palette the button is drawn with, and both
 * palettes and styles are shared between buttons, so several tests compare the identity of these
 * objects and not just their values.
 */
#include "color_button.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ColorButton, ColourGoesToTheButtonRoleAndDesktopColoursFollowTheDesktop) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Case {
        const char* name;
        // Set first, so that a case also shows that the later colour fully replaces an earlier
        // one.
        StoredColor before;
        StoredColor color;
        QColor shown;
    };
    // In 0x00FF8040 the lowest byte 0x40 is red, 0x80 green and 0xFF blue. The two special values
    // show the desktop's button colour, yet color() must still return the value that was set.
    const std::vector<Case> cases{
        {"plain colour, red in the lowest byte", buttonFaceColor, 0x00FF8040, QColor(0x40, 0x80, 0xFF)},
        {"button face after a colour", 255, buttonFaceColor, face},
        {"no colour keeps the style's after a colour", 255, noColor, face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorButton button(QStringLiteral("A"), false, nullptr);
        button.setColor(c.before);
        button.setColor(c.color);
        EXPECT_EQ(button.color(), c.color);
        EXPECT_EQ(button.drawingPalette().color(QPalette::Button), c.shown);
    }
}

TEST(ColorButton, TheLookSwitchesBetweenTwoSharedStyles) {
    ColorButton first(QStringLiteral("A"), false, nullptr);
    ColorButton second(QStringLiteral("B"), true, nullptr);
    EXPECT_FALSE(first.xpLook());
    EXPECT_EQ(first.style()->name(), QStringLiteral("windows"));
    EXPECT_TRUE(second.xpLook());
    EXPECT_EQ(second.style()->name(), QStringLiteral("fusion"));

    first.setXpLook(true);
    // This button already has the look, so setting it again must change nothing.
    second.setXpLook(true);
    EXPECT_TRUE(first.xpLook());
    EXPECT_EQ(first.style()->name(), QStringLiteral("fusion"));
    // The pointers are compared, so equal names are not enough: there is one style object per
    // look. A widget does not own its style, so the shared object must outlive the buttons.
    EXPECT_EQ(first.style(), second.style());

    first.setXpLook(false);
    second.setXpLook(false);
    EXPECT_EQ(first.style()->name(), QStringLiteral("windows"));
    EXPECT_EQ(first.style(), second.style());
}

// Buttons of one colour are drawn with one palette, so the style caches
// their look once; and the colour is what the button paints.
TEST(ColorButton, ButtonsOfOneColourShareTheirPaletteAndPaintIt) {
    ColorButton first(QStringLiteral("A"), false, nullptr);
    ColorButton second(QStringLiteral("B"), false, nullptr);
    ColorButton other(QStringLiteral("C"), false, nullptr);
    first.setColor(255);
    second.setColor(255);
    other.setColor(0x00FF0000);

    // The key is equal only for palettes that share their data. Two palettes filled separately
    // with the same colours would have different keys and fail here.
    EXPECT_EQ(first.drawingPalette().cacheKey(), second.drawingPalette().cacheKey());
    EXPECT_NE(first.drawingPalette().cacheKey(), other.drawingPalette().cacheKey());

    first.resize(60, 20);
    const QImage drawn = first.grab().toImage();
    // The point lies inside the frame and left of the centred letter, where only the face is
    // painted.
    EXPECT_EQ(drawn.pixelColor(5, 10), QColor(255, 0, 0));
}

// A plain QPushButton outside a dialog takes Space but not Return, so the button must handle
// Return itself. The number pad's Enter arrives with KeypadModifier, which must not count as a
// modifier the way Shift and Ctrl do.
TEST(ColorButton, EnterAndSpaceClickIt) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const std::vector<Case> cases{
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"Enter of the number pad", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorButton button(QStringLiteral("A"), false, nullptr);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::keyClick(&button, c.key, c.modifiers);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
}

TEST(ColorButton, AHeldEnterClicksOnce) {
    ColorButton button(QStringLiteral("A"), false, nullptr);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    for (const bool repeated : {false, true, true}) {
        // The last argument marks a press as repeated by a held key. Three presses arrive without
        // a release, and only the first, not marked, may click.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(&button, &press);
    }
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
