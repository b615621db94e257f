/*
 * Checks a push button whose colour, style and drawing palette are set separately. The colour
 * decides the palette, which must be shared between buttons of one colour, and the look switches
 * between two shared Qt styles. One button is finally grabbed to see that the palette reaches the
 * screen image.
 */
#include "lmd_button.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

TEST(LmdButton, ColourGoesToTheButtonRoleAndDesktopColoursFollowTheDesktop) {
    // Taken from the application at run time, as the desktop decides this colour.
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Case {
        const char* name;
        // Gives the tested colour something to undo, so a stale palette would show up as red in
        // the last two rows.
        TColor before;
        TColor color;
        QColor shown;
    };
    // Red sits in the lowest byte: 0x00FF8040 splits into blue FF, green 80 and red 40.
    const std::vector<Case> cases{
        {"plain colour, red in the lowest byte", clBtnFace, 0x00FF8040, QColor(0x40, 0x80, 0xFF)},
        {"button face after a colour", 255, clBtnFace, face},
        {"no colour keeps the style's after a colour", 255, clNone, face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LmdButton button(QStringLiteral("A"), false, nullptr);
        button.setColor(c.before);
        button.setColor(c.color);
        EXPECT_EQ(button.color(), c.color);
        EXPECT_EQ(button.drawingPalette().color(QPalette::Button), c.shown);
    }
}

TEST(LmdButton, TheLookSwitchesBetweenTwoSharedStyles) {
    LmdButton first(QStringLiteral("A"), false, nullptr);
    LmdButton second(QStringLiteral("B"), true, nullptr);
    EXPECT_FALSE(first.ctlXP());
    EXPECT_EQ(first.style()->name(), QStringLiteral("windows"));
    EXPECT_TRUE(second.ctlXP());
    EXPECT_EQ(second.style()->name(), QStringLiteral("fusion"));

    first.setCtlXP(true);
    second.setCtlXP(true);
    EXPECT_TRUE(first.ctlXP());
    EXPECT_EQ(first.style()->name(), QStringLiteral("fusion"));
    // The same object is required, not just the same name, so switching looks must not create a
    // style for each button.
    EXPECT_EQ(first.style(), second.style());

    first.setCtlXP(false);
    second.setCtlXP(false);
    EXPECT_EQ(first.style()->name(), QStringLiteral("windows"));
    EXPECT_EQ(first.style(), second.style());
}

// Buttons of one colour are drawn with one palette, so the style caches
// their look once; and the colour is what the button paints.
TEST(LmdButton, ButtonsOfOneColourShareTheirPaletteAndPaintIt) {
    LmdButton first(QStringLiteral("A"), false, nullptr);
    LmdButton second(QStringLiteral("B"), false, nullptr);
    LmdButton other(QStringLiteral("C"), false, nullptr);
    first.setColor(255);
    second.setColor(255);
    other.setColor(0x00FF0000);

    // Equal colours are not enough here: QPalette gives palettes built separately different keys,
    // and copies of one palette the same key. The buttons therefore have to draw with copies of a
    // single palette for each colour.
    EXPECT_EQ(first.drawingPalette().cacheKey(), second.drawingPalette().cacheKey());
    EXPECT_NE(first.drawingPalette().cacheKey(), other.drawingPalette().cacheKey());

    first.resize(60, 20);
    const QImage drawn = first.grab().toImage();
    // Column 5 at half height avoids both the frame and the centred text, so the pixel is the
    // plain face.
    EXPECT_EQ(drawn.pixelColor(5, 10), QColor(255, 0, 0));
}

} // namespace
