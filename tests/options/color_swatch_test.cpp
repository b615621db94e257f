/*
 * Checks the swatch by what it paints: shown() grabs a fresh 65 by 21 widget as an image, and the
 * tests probe single pixels of it, on the black frame and inside.
 */
#include "color_swatch.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage shown(StoredColor color) {
    ColorSwatch panel;
    panel.resize(65, 21);
    panel.setColor(color);
    return panel.grab().toImage();
}

TEST(ColorSwatch, FillsItsFrameWithTheColour) {
    // Stored colours hold red in the lowest byte: 0xFF8000 splits into blue 255, green 128 and red
    // 0.
    const struct {
        StoredColor color;
        QColor inside;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0)},
        {0xFF8000, QColor(0, 128, 255)},
        {buttonFaceColor, ColorSwatch().palette().color(QPalette::Button)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        const QImage image = shown(c.color);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(64, 20), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(32, 0), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(20, 10), c.inside);
        EXPECT_EQ(image.pixelColor(50, 3), c.inside);
    }
}

// No colour must not look like white or like the face colour: the field is
// crossed out.
TEST(ColorSwatch, ShowsNoColourCrossedOut) {
    const QImage none = shown(noColor);
    const QColor field = ColorSwatch().palette().color(QPalette::Base);
    EXPECT_EQ(none.pixelColor(0, 0), QColor(Qt::black));
    // The inner left corners lie on the crossing lines, while (50, 3) is clear of them.
    EXPECT_NE(none.pixelColor(1, 1), field);
    EXPECT_NE(none.pixelColor(1, 19), field);
    EXPECT_EQ(none.pixelColor(50, 3), field);
    EXPECT_NE(none, shown(buttonFaceColor));
    EXPECT_NE(none, shown(0xFFFFFF));
}

} // namespace
