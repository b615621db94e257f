/*
 * Builds a bar from the text of a settings file, or from none, and checks where the window, its
 * three fixed buttons and its entries come to stand, how they look and what a click opens. The
 * table test measures the bar before it is shown, so its sizes there are free of a window frame;
 * other tests show the bar where visibility or clicks matter. The expected pixels hang together:
 * the fixed buttons follow the last entry and the bar's height follows them, and both size and
 * position are held to the 800 x 800 test screen.
 */
#include "bar/bar_layout.h"
#include "bar_fixture.h"
#include "settings/entry.h"
#include "support/bar_controls.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace {

// One settings text and the state the bar must have as soon as it is built. `place` is a position
// on the screen, while the other places count from the top left corner of the bar's layout.
struct StartCase {
    const char* name;
    // std::nullopt builds the bar without a settings file, which must give the same bar as a file
    // that stores no entries.
    std::optional<std::string> settings;
    QPoint place;
    QSize client;
    // Tops of the options, about and quit buttons, in this order and 22 apart: each is 20 high
    // with a gap of 2. Another 2 lie below the last, so a quit button at 46 goes with a client
    // height of 46 + 20 + 2 = 68.
    std::array<int, 3> fixedTops;
    bool xp;
    // Where the next entry given to the bar stands.
    QRect nextPlace;
    // One text per control as describe() gives it, in the order of the entries. A column break
    // places no control, so two entries of which one is a break leave a single text.
    QStringList placed;
};

TEST(BarStart, FromSettingsFiles) {
    // Rows start at 3 and are 20 apart, and the options button stands 6 below the last entry.
    // Three entries end at 3 + 3 * 20 = 63, so that button is at 69 and the bar is 69 + 66 = 135
    // high. A separator in the fourth row spans only 65 to 81, which gives 87 and 153, while the
    // next entry still goes to 83. Two columns of 70 put the second at 70 + 2 = 72 and make the
    // bar 2 * 70 + 6 = 146 wide. An entry counted but not stored becomes a button "Leer".
    const std::vector<StartCase> cases{
        {"no settings file",
         std::nullopt,
         {200, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"stored position",
         "[Ansicht]\nPosition=1\n[Position]\nx=300\ny=250\n",
         {300, 250},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"stored position without y",
         "[Ansicht]\nPosition=1\n[Position]\nx=300\n",
         {300, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"position stored but not asked for",
         "[Position]\nx=300\ny=250\n",
         {200, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"a word as Position reads as no",
         "[Ansicht]\nPosition=true\n[Position]\nx=300\ny=250\n",
         {200, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"a position where no screen is",
         "[Ansicht]\nPosition=1\n[Position]\nx=-5000\ny=100000\n",
         {200, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"a position partly off the screen moves onto it",
         "[Ansicht]\nPosition=1\n[Position]\nx=-100\ny=-30\n",
         {0, 0},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"more entries counted than stored",
         "[Buttons]\nAnzahl=3\n[Button_1]\nText=A\nLink=a\n[Button_2]\nText=B\nLink=b\n",
         {200, 200},
         {150, 135},
         {69, 91, 113},
         true,
         {0, 63, 50, 20},
         {"button:A", "button:B", "button:Leer"}},
        {"negative count",
         "[Buttons]\nAnzahl=-2\n[Button_1]\nText=A\nLink=a\n",
         {200, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"count not a number",
         "[Buttons]\nAnzahl=zwei\n[Button_1]\nText=A\nLink=a\n",
         {200, 200},
         {150, 68},
         {2, 24, 46},
         true,
         {0, 3, 50, 20},
         {}},
        {"widths of 0 or less read as their defaults",
         "[Ansicht]\nFBreite=0\nBBreite=-5\n[Buttons]\nAnzahl=1\n",
         {200, 200},
         {150, 95},
         {29, 51, 73},
         true,
         {0, 23, 50, 20},
         {"button:Leer"}},
        {"stored widths",
         "[Ansicht]\nFBreite=80\nBBreite=70\n[Buttons]\nAnzahl=2\n[Button_2]\nLink=S_Separator\n",
         {200, 200},
         {146, 95},
         {29, 51, 73},
         true,
         {72, 3, 70, 20},
         {"button:Leer"}},
        // On the 800 wide screen of the tests; the bar then moves to its
        // left edge to fit.
        {"widths beyond the screen held to it",
         "[Ansicht]\nFBreite=2147483647\nBBreite=1000000\n[Buttons]\nAnzahl=1\n",
         {0, 200},
         {800, 95},
         {29, 51, 73},
         true,
         {0, 23, 800, 20},
         {"button:Leer"}},
        {"column widths beyond the screen held to it",
         "[Ansicht]\nFBreite=2147483647\nBBreite=16777215\n[Buttons]\nAnzahl=2\n"
         "[Button_2]\nLink=S_Separator\n",
         {0, 200},
         {800, 95},
         {29, 51, 73},
         true,
         {802, 3, 800, 20},
         {"button:Leer"}},
        {"XP look off",
         "[Ansicht]\nXPStyle=0\n[Buttons]\nAnzahl=1\n",
         {200, 200},
         {150, 95},
         {29, 51, 73},
         false,
         {0, 23, 50, 20},
         {"button:Leer"}},
        {"markers match only exactly",
         "[Buttons]\nAnzahl=4\n"
         "[Button_1]\nText=a\nLink=l_separator\n[Button_2]\nText=b\nLink=\"L_Separator \"\n"
         "[Button_3]\nText=c\nLink=S_separator\n[Button_4]\nText=d\nLink=L_Separator\n",
         {200, 200},
         {150, 153},
         {87, 109, 131},
         true,
         {0, 83, 50, 20},
         {"button:a", "button:b", "button:c", "separator:d"}},
    };

    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BuiltBar built(c.settings);
        const BarWindow& bar = *built.bar;
        EXPECT_EQ(bar.pos(), c.place);
        EXPECT_EQ(bar.size(), c.client);
        // The order must match that of `fixedTops`, since both are read with the same index.
        const std::array<LookButton*, 3> fixed{controls(bar).optionsButton,
                                               controls(bar).aboutButton, controls(bar).quitButton};
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            EXPECT_EQ(fixed[i]->geometry(), QRect(0, c.fixedTops[i], c.client.width(), 20))
                << fixed[i]->objectName().toStdString();
            EXPECT_EQ(fixed[i]->look() == ButtonLook::Xp, c.xp);
        }
        QStringList placed;
        for (const QWidget* control : built.placed()) {
            placed << describe(control);
            // Separators are labels, so the cast gives null for them and the look is checked on
            // shortcuts only.
            if (const auto* button = qobject_cast<const LookButton*>(control)) {
                EXPECT_EQ(button->look() == ButtonLook::Xp, c.xp)
                    << "a shortcut copies the look of the quit button";
            }
        }
        EXPECT_EQ(placed, c.placed);
        // This is the place of an entry not yet added, so it may lie outside the window: after a
        // break behind a column of 800 it is at 802, right of the 800 wide client area.
        EXPECT_EQ(nextEntryPlace(*built.bar), c.nextPlace);
    }
}

// The count is the largest 32-bit signed number, so it has to be held to the limit before controls
// are made or row positions computed from it. No entry is stored beside it, so each of those
// placed is a filler.
TEST(BarStart, AHugeCountPlacesAtMostTheLimit) {
    const BuiltBar built(std::string("[Buttons]\nAnzahl=2147483647\n"));
    EXPECT_EQ(built.placed().size(), std::size_t{MaxEntries});
    // The 10,001st entry goes below the 10,000th, at row 10,001 of the column.
    EXPECT_EQ(nextEntryPlace(*built.bar), QRect(0, 3 + MaxEntries * 20, 50, 20));
}

// Forty rows would make the bar 875 high on the 800 x 800 screen of the
// tests: the bar is as tall as the screen, "Beenden" stands at its foot, 75
// higher than the layout puts it, and the view shows the entries next to the
// fixed buttons, the 75 pixels of the first rows out of view above them.
TEST(BarStart, ABarTallerThanTheScreenIsAsTallAsTheScreen) {
    const BuiltBar built(std::string("[Buttons]\nAnzahl=40\n"));
    const BarWindow& bar = *built.bar;
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(bar.size(), QSize(150, 800));
    // From the default top of 200 a bar this tall would reach below the screen, so it moves up to
    // 0. Its width fits, so the left edge stays at 200.
    EXPECT_EQ(bar.pos(), QPoint(200, 0));
    EXPECT_EQ(controls(bar).optionsButton->geometry(), QRect(0, 734, 150, 20));
    EXPECT_EQ(controls(bar).quitButton->geometry(), QRect(0, 778, 150, 20));
    // Entry 40 keeps its place in the layout, and shows 6 above "Optionen".
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 40u);
    // geometry() counts from the control's parent and mapTo() from the bar, so the two differ by
    // the part scrolled out of view. Entry 40 is at 3 + 39 * 20 = 783 in the layout and at 783 -
    // 75 = 708 on the bar; 708 + 20 + 6 = 734 is the top of the options button.
    EXPECT_EQ(placed.back()->geometry(), QRect(0, 783, 50, 20));
    EXPECT_EQ(placed.back()->mapTo(&bar, QPoint(0, 0)), QPoint(0, 708));
    EXPECT_EQ(placed.front()->mapTo(&bar, QPoint(0, 0)), QPoint(0, -72));
}

// A bar of two columns read from a file: every control stands where the
// layout puts it and carries its entry's values.
TEST(BarStart, WidgetsStandWhereTheLayoutPutsThem) {
    const BuiltBar built(std::string("[Ansicht]\nFBreite=50\nBBreite=50\n"
                                     "[Buttons]\nAnzahl=7\n"
                                     "[Button_1]\nText=A\nLink=C:\\x.exe /min\nColor=255\n"
                                     "[Button_2]\nText=B\nLink=b\n"
                                     "[Button_3]\nText=C\nLink=c\n"
                                     "[Button_4]\nText=D\nLink=L_Separator\nColor=65280\n"
                                     "[Button_5]\nText=Neue Spalte\nLink=S_Separator\n"
                                     "[Button_6]\nText=E\nLink=e\n"
                                     "[Button_7]\nText=F\nLink=f\n"));
    const BarWindow& bar = *built.bar;
    // Rows 20 apart from top 3 (a separator sits 2 lower and is 16 high);
    // the column break starts a second column at 52, one row down again.
    const std::vector<QRect> expected{{0, 3, 50, 20},  {0, 23, 50, 20}, {0, 43, 50, 20},
                                      {0, 65, 50, 16}, {52, 3, 50, 20}, {52, 23, 50, 20}};
    const std::vector<QWidget*> placed = built.placed();
    // Seven entries give six controls, as the column break has none. The assertion also keeps the
    // indexes used below within the vector.
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i]->geometry(), expected[i]) << describe(placed[i]).toStdString();
    // The width is 2 * 50 + 6 = 106. The height follows the longer first column: its separator
    // ends at 65 + 16 = 81, the options button comes 6 lower at 87, and 87 + 66 = 153.
    EXPECT_EQ(bar.size(), QSize(106, 153));
    EXPECT_EQ(controls(bar).optionsButton->geometry(), QRect(0, 87, 106, 20));
    EXPECT_EQ(controls(bar).aboutButton->geometry(), QRect(0, 109, 106, 20));
    EXPECT_EQ(controls(bar).quitButton->geometry(), QRect(0, 131, 106, 20));
    // The next entry goes on in the second column, below F.
    EXPECT_EQ(nextEntryPlace(*built.bar), QRect(52, 43, 50, 20));

    const auto* first = qobject_cast<const LookButton*>(placed[0]);
    ASSERT_TRUE(first);
    // The tool tip holds the link as stored, parameters included; it is split only when opened.
    EXPECT_EQ(first->toolTip(), QStringLiteral("C:\\x.exe /min"));
    EXPECT_EQ(first->color(), 255);
    // A stored colour has red in its lowest byte, so 255 is pure red, and the 65280 (0xFF00) of
    // the separator below is pure green.
    EXPECT_EQ(first->faceColor(), QColor(255, 0, 0));

    auto* separator = qobject_cast<QLabel*>(placed[3]);
    ASSERT_TRUE(separator);
    EXPECT_TRUE(separator->font().bold());
    EXPECT_TRUE(separator->toolTip().isEmpty());
    // The pixel is taken next to the corner, where the background shows and not the text.
    EXPECT_EQ(separator->grab().toImage().pixelColor(1, 1), QColor(0, 255, 0));
}

// Counts the requests to polish a widget that reach the bar or its controls.
class PolishRequests : public QObject {
public:
    // A filter on the application sees the events of all objects in its thread before they are
    // delivered. QObject takes the filter off again when this object is destroyed.
    explicit PolishRequests(const QWidget& bar) : bar_(bar) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Beyond the bar itself only its direct children count; a widget nested deeper is passed
        // over.
        if (event->type() == QEvent::PolishRequest &&
            (receiver == &bar_ || receiver->parent() == &bar_))
            ++count;
        // Returning false lets every event go on to its receiver, so counting changes nothing in
        // how the bar behaves.
        return false;
    }

private:
    // Held by reference, so the bar must outlive the counter. In the test below the counter is
    // declared after the bar and therefore destroyed first.
    const QWidget& bar_;
};

// The controls are polished while the bar is built, hidden, and come into
// sight with it: none waits to be polished once the bar is shown, when each
// would ask the shown bar to lay itself out again.
TEST(BarStart, ControlsArePolishedHiddenAndShowWithTheBar) {
    const BuiltBar built(std::string("[Buttons]\nAnzahl=3\n[Button_1]\nText=A\nLink=a\n"
                                     "[Button_2]\nText=B\nLink=L_Separator\n"
                                     "[Button_3]\nText=C\nLink=c\n"));
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 3u);
    // Qt posts polish requests to the event queue. The counter starts after the bar is built, so
    // sendPostedEvents() makes it count just those still waiting; a request already handled during
    // building is not seen.
    PolishRequests waiting(*built.bar);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(waiting.count, 0);
    for (const QWidget* control : placed) {
        EXPECT_TRUE(control->testAttribute(Qt::WA_WState_Polished))
            << describe(control).toStdString();
        EXPECT_FALSE(control->isVisible()) << describe(control).toStdString();
    }

    // Showing a parent also shows its children unless they were hidden explicitly, so this single
    // call must be enough for all controls.
    built.bar->show();
    for (const QWidget* control : placed)
        EXPECT_TRUE(control->isVisible()) << describe(control).toStdString();
}

// Unlike the controls built with a hidden bar, a child made under a visible parent stays hidden
// until it is shown itself, so adding an entry has to do that as well. The first entry takes the
// bar from 68 to 3 + 20 + 6 + 66 = 95 high.
TEST(BarStart, AnEntryAddedToTheShownBarShowsAtOnce) {
    BuiltBar built;
    BarWindow& bar = *built.bar;
    bar.show();
    bar.showAddedEntry(QStringLiteral("Neu"), QStringLiteral("x"));
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(placed[0]->isVisible());
    EXPECT_EQ(placed[0]->geometry(), QRect(0, 3, 50, 20));
    EXPECT_EQ(bar.size(), QSize(150, 95));
}

TEST(BarStart, ClickingAShortcutOpensItsLinkSplit) {
    const BuiltBar built(
        std::string("[Buttons]\nAnzahl=1\n[Button_1]\nText=A\nLink=C:\\x.exe /min\n"));
    built.bar->show();
    const std::vector<QWidget*> placed = built.placed();
    ASSERT_EQ(placed.size(), 1u);
    QTest::mouseClick(placed[0], Qt::LeftButton);
    // The count is asserted first because the next lines index the list; it also proves that one
    // click opens the link once. The link is divided at the space into file and parameters.
    ASSERT_EQ(built.fake.links.size(), 1u);
    EXPECT_EQ(built.fake.links[0].file, QStringLiteral("C:\\x.exe"));
    EXPECT_EQ(built.fake.links[0].parameters, QStringLiteral("/min"));
}

} // namespace
