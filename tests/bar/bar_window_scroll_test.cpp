#include "bar_fixture.h"
#include "support/bar_controls.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A settings file of `count` shortcuts "1", "2", ... in one column 150
// wide, the bar asked to stand at 200, y.
std::string column(int count, int y = 200) {
    std::string text = "[Ansicht]\nPosition=1\n[Position]\nx=200\ny=" + std::to_string(y) +
                       "\n[Buttons]\nAnzahl=" + std::to_string(count) + "\n";
    for (int n = 1; n <= count; ++n)
        text += "[Button_" + std::to_string(n) + "]\nText=" + std::to_string(n) + "\nLink=l" +
                std::to_string(n) + "\n";
    return text;
}

// Where a control shows on the bar, in the bar's own pixels.
int topOnBar(const QWidget* control, const BarWindow& bar) {
    return control->mapTo(&bar, QPoint(0, 0)).y();
}

// Turns the wheel over the bar by `angle` (120 a notch, positive away from
// the user). Qt passes a wheel that a control does not take on to the bar
// only for the window system's own events, which a test cannot make; the
// end-to-end tests turn the real wheel over the entries.
void turnWheel(BarWindow& bar, QPoint angle) {
    const QPointF at(5, 5);
    QWheelEvent event(at, bar.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &event);
}

// The offscreen platform frames a shown window with 2 pixels on every side,
// so on its 800 x 800 screen a bar's client area is at most 796 x 796.

// Forty rows, 875 high: the view shows all but the top 79 pixels, entry 1
// at -76; a notch scrolls three rows, 60 pixels, and the view stops at
// either end of the entries.
TEST(BarScroll, TheWheelScrollsTheEntriesWithinTheirReach) {
    const BuiltBar built(column(40));
    BarWindow& bar = *built.bar;
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    bar.show();
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 40u);
    LookButton* options = controls(bar).optionsButton;
    const struct {
        const char* name;
        QPoint angle;
        int firstTop;
    } turns[] = {
        {"a notch up", {0, 120}, -16},
        {"up past the first entry", {0, 120}, 3},
        {"further up changes nothing", {0, 360}, 3},
        {"half a notch down", {0, -60}, -27},
        {"three notches down", {0, -360}, -76},
        {"further down changes nothing", {0, -120}, -76},
        {"sideways in a bar of one column changes nothing", {-120, 0}, -76},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.name);
        turnWheel(bar, turn.angle);
        EXPECT_EQ(topOnBar(placed.front(), bar), turn.firstTop);
        EXPECT_EQ(options->geometry(), QRect(0, 730, 150, 20)) << "the fixed buttons stay";
    }
}

// Two columns too wide for the screen scroll sideways, by the wheel too.
TEST(BarScroll, ABarWiderThanTheScreenScrollsSideways) {
    std::string settings = "[Ansicht]\nBBreite=500\n[Buttons]\nAnzahl=3\n"
                           "[Button_1]\nText=A\nLink=a\n[Button_2]\nLink=S_Separator\n"
                           "[Button_3]\nText=B\nLink=b\n";
    const BuiltBar built(settings);
    BarWindow& bar = *built.bar;
    bar.show();
    EXPECT_EQ(bar.size(), QSize(796, 95));
    EXPECT_EQ(bar.pos(), QPoint(0, 200));
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1]->mapTo(&bar, QPoint(0, 0)), QPoint(502, 3));
    turnWheel(bar, {0, -120});
    EXPECT_EQ(placed[1]->mapTo(&bar, QPoint(0, 0)), QPoint(442, 3));
    turnWheel(bar, {-1200, 0});
    // 1,006 wide: the view stops with the right edge of the second column.
    EXPECT_EQ(placed[1]->mapTo(&bar, QPoint(0, 0)), QPoint(292, 3));
    EXPECT_EQ(controls(bar).quitButton->geometry(), QRect(0, 73, 796, 20));
}

// Moving the keyboard's focus to an entry out of view brings it into view,
// by the least that shows all of it.
TEST(BarScroll, TheFocusBringsItsEntryIntoView) {
    const BuiltBar built(column(40));
    BarWindow& bar = *built.bar;
    bar.show();
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 40u);
    const struct {
        const char* name;
        int entry;
        int firstTop;
    } moves[] = {
        {"entry 1, above the view", 1, 0},     {"entry 2, in view", 2, 0},
        {"entry 40, below the view", 40, -70}, {"entry 5, in view", 5, -70},
        {"entry 3, partly above", 3, -40},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        placed[move.entry - 1]->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(topOnBar(placed.front(), bar), move.firstTop);
    }
}

// Entries added to the running bar fit it again where it stands: it moves
// up the shortest way, and where the screen is too short it becomes as tall
// as the screen with its fixed buttons at the foot and the new entry in view.
TEST(BarScroll, EntriesAddedFitTheBarAgain) {
    const struct {
        const char* name;
        int stored;
        int storedY;
        int added;
        QPoint place;
        QSize size;
    } cases[] = {
        {"added below, still room", 2, 100, 3, {200, 100}, {150, 175}},
        {"at the screen's foot, moves up", 2, 700, 1, {200, 661}, {150, 135}},
        {"sixty at the foot", 2, 700, 60, {200, 0}, {150, 796}},
        {"onto a bar already as tall as the screen", 40, 200, 5, {200, 0}, {150, 796}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BuiltBar built(column(c.stored, c.storedY));
        BarWindow& bar = *built.bar;
        bar.show();
        for (int n = 0; n < c.added; ++n)
            bar.showAddedEntry(QStringLiteral("Neu"), QStringLiteral("neu"));
        EXPECT_EQ(bar.pos(), c.place);
        EXPECT_EQ(bar.size(), c.size);
        EXPECT_EQ(controls(bar).quitButton->geometry().bottom(), c.size.height() - 3);
        const QWidget* last = built.placed().back();
        EXPECT_EQ(topOnBar(last, bar) + 26, controls(bar).optionsButton->y());
    }
}

} // namespace
