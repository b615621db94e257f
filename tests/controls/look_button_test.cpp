/*
 * Checks LookButton from outside, through its getters, its style, its clicked signal and the
 * pixels it draws when grabbed into an image. Most tests run a table of cases and build a fresh
 * button for each, so no state leaks from one case to the next. The pixel tests share one helper
 * that finds where a caption lies by comparing two drawings. Buttons are created without a parent
 * and are never shown, as grabbing and direct event delivery need no visible window.
 */
#include "controls/look_button.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

TEST(LookButton, ColourGoesToTheButtonRoleAndDesktopColoursFollowTheDesktop) {
    // Read from the application's palette instead of written as a number, so the expected colour
    // holds under whatever palette the test runs with.
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Case {
        const char* name;
        StoredColor before;
        StoredColor color;
        QColor shown;
    };
    // In 0x00FF8040 the lowest byte 0x40 is red, 0x80 is green and 0xFF is blue, the reverse of
    // the usual RRGGBB reading.
    const std::vector<Case> cases{
        {"plain colour, red in the lowest byte", buttonFaceColor, 0x00FF8040,
         QColor(0x40, 0x80, 0xFF)},
        {"button face after a colour", 255, buttonFaceColor, face},
        {"no colour keeps the style's after a colour", 255, noColor, face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookButton button(QStringLiteral("A"), ButtonLook::Classic, nullptr);
        // The earlier colour makes the last two cases a real change: a button that kept 255, red,
        // would fail them.
        button.setColor(c.before);
        button.setColor(c.color);
        EXPECT_EQ(button.color(), c.color);
        EXPECT_EQ(button.faceColor(), c.shown);
    }
}

TEST(LookButton, TheLookSwitchesBetweenTwoSharedStyles) {
    LookButton first(QStringLiteral("A"), ButtonLook::Classic, nullptr);
    LookButton second(QStringLiteral("B"), ButtonLook::Xp, nullptr);
    EXPECT_EQ(first.look(), ButtonLook::Classic);
    EXPECT_EQ(first.style()->name(), QStringLiteral("windows"));
    EXPECT_EQ(second.look(), ButtonLook::Xp);
    EXPECT_EQ(second.style()->name(), QStringLiteral("fusion"));

    first.setLook(ButtonLook::Xp);
    second.setLook(ButtonLook::Xp);
    EXPECT_EQ(first.look(), ButtonLook::Xp);
    EXPECT_EQ(first.style()->name(), QStringLiteral("fusion"));
    // Compares pointers, not names: both buttons must use the very same style object, not two
    // equal ones.
    EXPECT_EQ(first.style(), second.style());

    first.setLook(ButtonLook::Classic);
    second.setLook(ButtonLook::Classic);
    EXPECT_EQ(first.style()->name(), QStringLiteral("windows"));
    EXPECT_EQ(first.style(), second.style());
}

// The face is drawn in the button's colour: plainly in the classic look,
// and in the XP look as a gradient lightened from it, half way down in the
// colour that Qt's Fusion style gives a red button there.
TEST(LookButton, TheFaceIsDrawnInTheButtonsColour) {
    struct Case {
        const char* name;
        ButtonLook look;
        QColor middle;
    };
    const std::vector<Case> cases{
        {"classic look", ButtonLook::Classic, QColor(255, 0, 0)},
        {"XP look", ButtonLook::Xp, QColor(0xFC, 0x71, 0x71)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookButton button(QStringLiteral("A"), c.look, nullptr);
        // 255 is 0x0000FF, so with red in the lowest byte this is pure red, QColor(255, 0, 0).
        button.setColor(255);
        button.resize(60, 20);
        // Row 10 is half way down the 20 rows, where the gradient's expected value holds, and
        // column 5 keeps clear of the caption in the middle.
        EXPECT_EQ(button.grab().toImage().pixelColor(5, 10), c.middle);
    }
}

// The columns from the first to the last that the caption's ink takes in
// a 50 x 20 button of the given look: where it differs from the same
// button without a caption.
std::pair<int, int> captionColumns(const QString& caption, ButtonLook look) {
    const auto drawn = [look](const QString& text) {
        LookButton button(text, look, nullptr);
        button.resize(50, 20);
        // One fixed format without alpha lets the raw pixel values of the two images be compared
        // directly.
        return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = drawn(caption);
    const QImage without = drawn(QString());
    // Start values outside the image, so that any differing pixel replaces both. With no ink at
    // all the result stays {50, -1}, first greater than last.
    int first = with.width();
    int last = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The bar's fixed buttons at their default width of 50: a caption that
// fits in the XP look fits in the classic look too, neither cut on either
// side.
TEST(LookButton, BothLooksGiveTheCaptionTheSameRoom) {
    // One caption has an umlaut, hence fromUtf8 below.
    for (const char* caption : {"Optionen", "Über...", "Beenden", "Rot", "Ein sehr langer Text"}) {
        SCOPED_TRACE(caption);
        const auto xp = captionColumns(QString::fromUtf8(caption), ButtonLook::Xp);
        const auto classic = captionColumns(QString::fromUtf8(caption), ButtonLook::Classic);
        // Needed beside the comparison that follows: two blank buttons would both give {50, -1}
        // and pass as equal.
        EXPECT_LT(xp.first, xp.second) << "the caption shows";
        EXPECT_EQ(classic, xp);
    }
}

TEST(LookButton, EnterAndSpaceClickIt) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    // Qt marks keys of the number pad with KeypadModifier, so that modifier must not stop the
    // click while Shift and Ctrl must.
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
        LookButton button(QStringLiteral("A"), ButtonLook::Classic, nullptr);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        // Sends both press and release; Qt's buttons click on Space only when the key comes up.
        QTest::keyClick(&button, c.key, c.modifiers);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
}

TEST(LookButton, AHeldEnterClicksOnce) {
    LookButton button(QStringLiteral("A"), ButtonLook::Classic, nullptr);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // The first press is a fresh one, the next two are auto-repeats, with no release between them
    // as when a key is held down.
    for (const bool repeated : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
        // sendEvent delivers at once and leaves the event with the caller, so it may live on the
        // stack and the count is final after the loop.
        QApplication::sendEvent(&button, &press);
    }
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
