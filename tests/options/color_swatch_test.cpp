#include "options/color_swatch.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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

// Space and Enter ask for the colour dialog, as the "..." beside it does.
TEST(ColorSwatch, TakesTheKeyboardAndAsksForAColourOnSpaceOrEnter) {
    ColorSwatch panel;
    EXPECT_EQ(panel.focusPolicy(), Qt::StrongFocus);
    const struct {
        const char* name;
        Qt::Key key;
        int requests;
    } cases[] = {
        {"Space", Qt::Key_Space, 1},
        {"Return", Qt::Key_Return, 1},
        {"Enter of the number pad", Qt::Key_Enter, 1},
        {"a letter", Qt::Key_A, 0},
        {"Tab", Qt::Key_Tab, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy requested(&panel, &ColorSwatch::colorRequested);
        QTest::keyClick(&panel, c.key);
        EXPECT_EQ(requested.count(), c.requests);
    }
}

// The pixels of one side of the focus mark.
std::vector<QColor> markSide(const QImage& image, QPoint from, QPoint to) {
    std::vector<QColor> pixels;
    for (QPoint at = from; at != to; at += QPoint(to.x() > from.x(), to.y() > from.y()))
        pixels.push_back(image.pixelColor(at));
    return pixels;
}

// With the keyboard, the field shows a mark inside its frame, black dots on
// white, which shows on any colour; without, the field is all its colour.
TEST(ColorSwatch, MarksTheKeyboardFocus) {
    const std::pair<QPoint, QPoint> sides[] = {
        {{3, 3}, {61, 3}}, {{3, 17}, {61, 17}}, {{3, 3}, {3, 17}}, {{61, 3}, {61, 17}}};
    for (const StoredColor color : {StoredColor{0x0000FF}, StoredColor{0}, StoredColor{0xFFFFFF}}) {
        SCOPED_TRACE(color);
        ColorSwatch panel;
        panel.resize(65, 21);
        panel.setColor(color);
        panel.show();
        panel.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
        // An active window gives its only field the focus.
        panel.clearFocus();
        const QImage atRest = panel.grab().toImage();
        panel.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(panel.hasFocus());
        const QImage focused = panel.grab().toImage();
        const QColor fill = atRest.pixelColor(20, 10);
        for (const auto& [from, to] : sides) {
            SCOPED_TRACE(testing::Message() << from.x() << "," << from.y());
            const std::vector<QColor> rest = markSide(atRest, from, to);
            EXPECT_EQ(std::count(rest.begin(), rest.end(), fill), rest.size());
            const std::vector<QColor> mark = markSide(focused, from, to);
            EXPECT_GT(std::count(mark.begin(), mark.end(), QColor(Qt::black)), 2);
            EXPECT_GT(std::count(mark.begin(), mark.end(), QColor(Qt::white)), 2);
        }
        EXPECT_EQ(focused.pixelColor(20, 10), fill);
    }
}

} // namespace
