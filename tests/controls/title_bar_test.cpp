/*
 * Drives a TitleBar with simulated mouse events and counts the signals it sends, closeClicked for
 * its close box and dragged for the rest. The tests share a small window fixture that supplies one
 * point on the box and one on the title. Where the press lands decides which signal can follow,
 * and nothing is reported before the release.
 */
#include "controls/title_bar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window 150 wide with the title bar across its top, as the bar's frame
// holds it.
struct TitledWindow {
    TitledWindow() : titleBar(new TitleBar(&window)) {
        window.setWindowTitle(QStringLiteral("Lanyx"));
        window.resize(150, 100);
        // No layout places the bar, so it gets its full width and preferred height by hand; the
        // points below are computed from this size.
        titleBar->setGeometry(0, 0, 150, titleBar->sizeHint().height());
    }
    // Ten pixels in from the right edge: x is 140 in the 150 wide bar.
    QPoint closeBox() const { return {titleBar->width() - 10, titleBar->height() / 2}; }
    QPoint title() const { return {40, titleBar->height() / 2}; }

    // Must stay declared before titleBar, whose constructor takes its address. As the parent it
    // also deletes the bar, so the raw pointer needs no delete.
    QWidget window;
    TitleBar* titleBar;
};

TEST(TitleBar, IsANarrowStrip) {
    const TitledWindow titled;
    EXPECT_GE(titled.titleBar->sizeHint().height(), 10);
    EXPECT_LE(titled.titleBar->sizeHint().height(), 30);
}

TEST(TitleBar, TheCloseBoxClosesOnlyWhenPressedAndReleasedOnIt) {
    struct Case {
        const char* name;
        bool pressOnCloseBox;
        bool releaseOnCloseBox;
        int closes;
    };
    const std::vector<Case> cases{
        {"click on the close box", true, true, 1},
        {"pressed on the close box, released on the title", true, false, 0},
        {"pressed on the title, released on the close box", false, true, 0},
        {"click on the title", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TitledWindow titled;
        QSignalSpy closes(titled.titleBar, &TitleBar::closeClicked);
        // Press and release points are chosen independently, which gives all four combinations.
        const QPoint press = c.pressOnCloseBox ? titled.closeBox() : titled.title();
        const QPoint release = c.releaseOnCloseBox ? titled.closeBox() : titled.title();
        QTest::mousePress(titled.titleBar, Qt::LeftButton, {}, press);
        QTest::mouseMove(titled.titleBar, release);
        QTest::mouseRelease(titled.titleBar, Qt::LeftButton, {}, release);
        EXPECT_EQ(closes.count(), c.closes);
    }
}

// One distance, from the press to the release, whatever the moves between.
TEST(TitleBar, ADragOfTheTitleReportsItsDistanceOnceReleased) {
    TitledWindow titled;
    QSignalSpy dragged(titled.titleBar, &TitleBar::dragged);
    const QPoint press = titled.title();
    QTest::mousePress(titled.titleBar, Qt::LeftButton, {}, press);
    QTest::mouseMove(titled.titleBar, press + QPoint(5, 2));
    QTest::mouseMove(titled.titleBar, press + QPoint(12, -3));
    EXPECT_EQ(dragged.count(), 0);
    QTest::mouseRelease(titled.titleBar, Qt::LeftButton, {}, press + QPoint(12, -3));
    // A move after the release must not start or report another drag, so the count below stays at
    // 1.
    QTest::mouseMove(titled.titleBar, press + QPoint(20, 0));

    // ASSERT stops the test here if nothing was reported, since at(0) needs an entry.
    ASSERT_EQ(dragged.count(), 1);
    // The distance counts from the press point; adding up the offsets of both moves would give
    // (17, -1).
    EXPECT_EQ(dragged.at(0).at(0).toPoint(), QPoint(12, -3));
}

TEST(TitleBar, ThePressOnTheCloseBoxDragsNothing) {
    TitledWindow titled;
    QSignalSpy dragged(titled.titleBar, &TitleBar::dragged);
    QTest::mousePress(titled.titleBar, Qt::LeftButton, {}, titled.closeBox());
    // Goes from x 140 to 110, farther than the 12 pixels that count as a drag when pressed on the
    // title.
    QTest::mouseMove(titled.titleBar, titled.closeBox() - QPoint(30, 0));
    QTest::mouseRelease(titled.titleBar, Qt::LeftButton, {}, titled.closeBox() - QPoint(30, 0));
    EXPECT_EQ(dragged.count(), 0);
}

} // namespace
