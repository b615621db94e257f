/*
 * Feeds entry kinds to placeBarEntry one at a time and compares the rectangles, states and client
 * areas it returns with fixed numbers. Each result is the input of the next call, so an early
 * mistake shows in the later steps too. The expected numbers share one pattern: rows are 20 high
 * and start at 3, a separator sits 2 lower and is 16 high, and the options button stands 6 below
 * the lowest entry of the longest column.
 */
#include "bar/bar_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Pointers, because the tests keep the kinds in vectors, which cannot hold references.
const EntryKind* const S = &settings::entryKinds::shortcut;
const EntryKind* const P = &settings::entryKinds::separator;
const EntryKind* const B = &settings::entryKinds::columnBreak;

// Places the kinds in order as the bar's start does, advancing nextEntry
// after each, and returns every step's result.
std::vector<BarPlacement> placeAll(const std::vector<const EntryKind*>& kinds, BarState state,
                                   BarClientArea clientArea) {
    std::vector<BarPlacement> steps;
    for (const EntryKind* kind : kinds) {
        // The stored step keeps nextEntry as it was returned; the advance below changes only the
        // local copy that goes into the next call.
        steps.push_back(placeBarEntry(*kind, state, clientArea));
        state = steps.back().state;
        clientArea = steps.back().clientArea;
        ++state.nextEntry;
    }
    return steps;
}

// Compares field by field, so that a failure names the field that differs.
void expectClientArea(const BarClientArea& actual, const BarClientArea& expected) {
    EXPECT_EQ(actual.optionsTop, expected.optionsTop);
    EXPECT_EQ(actual.aboutTop, expected.aboutTop);
    EXPECT_EQ(actual.quitTop, expected.quitTop);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

void expectState(const BarState& actual, const BarState& expected) {
    EXPECT_EQ(actual.nextEntry, expected.nextEntry);
    EXPECT_EQ(actual.columnWidth, expected.columnWidth);
    EXPECT_EQ(actual.columnCount, expected.columnCount);
    EXPECT_EQ(actual.columnStartEntry, expected.columnStartEntry);
    EXPECT_EQ(actual.columnLeft, expected.columnLeft);
}

TEST(BarLayout, TwoColumnsPlaceEveryRowAndMoveTheFixedButtons) {
    struct Row {
        const EntryKind* kind;
        std::optional<BarRect> rect;
        BarClientArea after;
    };
    // The third shortcut starts at 3 + 2 * 20 = 43. The separator in the fourth row starts at 3 +
    // 60 + 2 = 65 and ends at 81, which puts the options button at 87. The column break has no
    // rectangle; it starts a column at 50 + 2 = 52 and sets the width to 52 + 50 + 4 = 106. The
    // two shortcuts after it start at the top again and end at 43, above the first column's 81, so
    // the fixed buttons stay where they are.
    const std::vector<Row> rows{
        {S, BarRect{0, 3, 50, 20}, {29, 51, 73, 50, 95}},
        {S, BarRect{0, 23, 50, 20}, {49, 71, 93, 50, 115}},
        {S, BarRect{0, 43, 50, 20}, {69, 91, 113, 50, 135}},
        {P, BarRect{0, 65, 50, 16}, {87, 109, 131, 50, 153}},
        {B, std::nullopt, {87, 109, 131, 106, 153}},
        {S, BarRect{52, 3, 50, 20}, {87, 109, 131, 106, 153}},
        {S, BarRect{52, 23, 50, 20}, {87, 109, 131, 106, 153}},
    };

    BarState state{1, 50, 1, 0, 0};
    BarClientArea clientArea{2, 24, 46, 50, 68};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        const BarPlacement placed = placeBarEntry(*rows[i].kind, state, clientArea);
        EXPECT_EQ(placed.rect, rows[i].rect);
        EXPECT_EQ(placed.state.nextEntry, state.nextEntry) << "the caller advances it";
        expectClientArea(placed.clientArea, rows[i].after);
        state = placed.state;
        clientArea = placed.clientArea;
        ++state.nextEntry;
    }
    // Seven entries from number 1 on leave 8 as the next. The second column counts its rows from
    // entry 5, the break itself, so entry 6 is its first row.
    expectState(state, {8, 50, 2, 5, 52});
}

TEST(BarLayout, EdgeCases) {
    struct Case {
        const char* name;
        std::int32_t buttonWidth;
        std::int32_t clientWidth;
        std::vector<const EntryKind*> kinds;
        std::vector<std::optional<BarRect>> rects;
        BarClientArea after;
        BarState finalState;
    };
    // A break sets the width from the columns and does not keep a larger one: 150 becomes 106 with
    // two columns of 50, and 46 with two columns of 20. Each break also counts as an entry, so
    // after S, B, B, S the third column starts at entry 3 and the next entry is 5.
    const std::vector<Case> cases{
        {"empty list", 50, 150, {}, {}, {2, 24, 46, 150, 68}, {1, 50, 1, 0, 0}},
        {"column break first",
         50,
         150,
         {B, S},
         {std::nullopt, BarRect{52, 3, 50, 20}},
         {29, 51, 73, 106, 95},
         {3, 50, 2, 1, 52}},
        {"two column breaks in a row leave an empty column",
         50,
         150,
         {S, B, B, S},
         {BarRect{0, 3, 50, 20}, std::nullopt, std::nullopt, BarRect{104, 3, 50, 20}},
         {29, 51, 73, 158, 95},
         {5, 50, 3, 3, 104}},
        {"column break last widens the bar",
         50,
         150,
         {S, B},
         {BarRect{0, 3, 50, 20}, std::nullopt},
         {29, 51, 73, 106, 95},
         {3, 50, 2, 2, 52}},
        {"separator first on an empty bar",
         50,
         150,
         {P},
         {BarRect{0, 5, 50, 16}},
         {27, 49, 71, 150, 93},
         {2, 50, 1, 0, 0}},
        {"separator first in a shorter column leaves the fixed buttons",
         50,
         150,
         {S, S, B, P},
         {BarRect{0, 3, 50, 20}, BarRect{0, 23, 50, 20}, std::nullopt, BarRect{52, 5, 50, 16}},
         {49, 71, 93, 106, 115},
         {5, 50, 2, 3, 52}},
        {"a longer later column moves the fixed buttons down",
         50,
         150,
         {S, B, S, S},
         {BarRect{0, 3, 50, 20}, std::nullopt, BarRect{52, 3, 50, 20}, BarRect{52, 23, 50, 20}},
         {49, 71, 93, 106, 115},
         {5, 50, 2, 2, 52}},
        {"three columns of width 50",
         50,
         150,
         {S, B, S, B, S},
         {BarRect{0, 3, 50, 20}, std::nullopt, BarRect{52, 3, 50, 20}, std::nullopt,
          BarRect{104, 3, 50, 20}},
         {29, 51, 73, 158, 95},
         {6, 50, 3, 4, 104}},
        {"a column break can make the bar narrower than its start width",
         20,
         150,
         {S, B},
         {BarRect{0, 3, 20, 20}, std::nullopt},
         {29, 51, 73, 46, 95},
         {3, 20, 2, 2, 22}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BarState start{1, c.buttonWidth, 1, 0, 0};
        const BarClientArea clientArea{2, 24, 46, c.clientWidth, 68};
        const std::vector<BarPlacement> steps = placeAll(c.kinds, start, clientArea);
        // Stops here on unequal lengths, since the loop below indexes both vectors.
        ASSERT_EQ(steps.size(), c.rects.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i].rect, c.rects[i]) << "entry " << i + 1;
        // The last step was stored before its advance, so it is made up for here. An empty list
        // has no step, and the start values themselves are what is expected.
        BarState last = steps.empty() ? start : steps.back().state;
        if (!steps.empty())
            ++last.nextEntry;
        expectClientArea(steps.empty() ? clientArea : steps.back().clientArea, c.after);
        expectState(last, c.finalState);
    }
}

TEST(BarLayout, AbsurdWidthsStayInTheIntegerRange) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const BarState wide{1, most, 1, 0, 0};
    // The new column would begin at most + 2, which does not fit 32 bits; the position and the
    // width are expected to stop at the largest value instead of wrapping to a negative one.
    const BarPlacement broken = placeBarEntry(*B, wide, BarClientArea{});
    EXPECT_EQ(broken.clientArea.width, most);
    EXPECT_EQ(broken.state.columnLeft, most);

    // The row number alone is at the limit here, so the multiplication by the row height is what
    // would overflow.
    const BarState farDown{most, 50, 1, 0, 0};
    const BarPlacement placed = placeBarEntry(*S, farDown, BarClientArea{});
    // The rectangle is optional and is read below, so the test ends here without one.
    ASSERT_TRUE(placed.rect);
    EXPECT_EQ(placed.rect->top, most);
    EXPECT_EQ(placed.clientArea.height, most);
}

} // namespace
