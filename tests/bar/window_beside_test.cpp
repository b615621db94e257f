/*
 * Checks where the options window opens next to the bar that owns it. The sides are tried in a
 * fixed order, right, left, below and above, within the free area of the owner's screen, and the
 * result is then held to that area. Each expected place follows from the owner's rectangle and the
 * size in `options`.
 */
#include "bar/window_beside.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A screen whose free area is all of it.
Screen whole(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    return {{left, top, width, height}, {left, top, width, height}};
}

const std::vector<Screen> single{whole(0, 0, 1280, 1024)};
// A second screen to the right, wider and lower.
const std::vector<Screen> pair{whole(0, 0, 1280, 1024), whole(1280, 0, 1920, 1080)};
// A panel 30 high along the top and a dock 40 wide along the right.
const std::vector<Screen> panels{{{0, 0, 1280, 1024}, {0, 30, 1240, 994}}};
// Room for the options window, but not beside a bar at 300: 300 + 150 + 371 = 821 is beyond 800
// and 300 - 371 is below 0. It ends at 800 - 371 = 429 and 600 - 452 = 148, over the bar.
const std::vector<Screen> narrow{whole(0, 0, 800, 600)};
// Smaller than the options window in both directions, so its top left corner has to win over its
// far edges.
const std::vector<Screen> tiny{whole(0, 0, 320, 240)};

// The options window with a frame around it.
constexpr ScreenSize options{371, 452};

struct BesideCase {
    const char* name;
    ScreenRect owner;
    const std::vector<Screen>& screens;
    ScreenPoint expected;
};

// The right side fits up to the last pixel: 757 + 152 + 371 = 1280. An owner ending at 1280 gets
// the window on its left at 1128 - 371 = 757, even where a second screen begins at 1280.
TEST(WindowBeside, OpensWhereTheOwnerStaysInReach) {
    const std::vector<BesideCase> cases{
        {"in the middle: to the right", {500, 300, 152, 136}, single, {652, 300}},
        {"right side just fits", {757, 300, 152, 136}, single, {909, 300}},
        {"at the right edge: to the left", {1128, 300, 152, 136}, single, {757, 300}},
        {"left side just fits", {371, 300, 600, 136}, single, {0, 300}},
        {"low down: raised to stay on the screen", {500, 950, 152, 74}, single, {652, 572}},
        {"at the right edge of the first of two screens: to the left, on that screen",
         {1128, 300, 152, 136},
         pair,
         {757, 300}},
        {"on the second screen: to the right, on that screen",
         {1400, 900, 152, 136},
         pair,
         {1552, 628}},
        {"below the top panel", {300, 0, 152, 136}, panels, {452, 30}},
        {"left of a dock at the right", {880, 300, 152, 136}, panels, {509, 300}},
        {"no room on either side: at the right edge, as low as fits",
         {300, 100, 150, 115},
         narrow,
         {429, 148}},
        {"a wide bar: below it", {100, 100, 1100, 115}, single, {909, 215}},
        {"a wide bar low down: above it", {100, 800, 1100, 115}, single, {909, 348}},
        {"larger than the screen: its corner at the screen's", {100, 50, 150, 115}, tiny, {0, 0}},
        {"off every screen: beside it on the first screen",
         {5000, 300, 152, 136},
         single,
         {909, 300}},
    };
    for (const BesideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint place = positionBeside(c.owner, options, c.screens);
        EXPECT_EQ(place.x, c.expected.x);
        EXPECT_EQ(place.y, c.expected.y);
    }
}

TEST(WindowBeside, WithoutScreensItOpensToTheRight) {
    // Nothing limits the place here, so it is the owner's right edge, 500 + 152 = 652, at the
    // owner's top.
    EXPECT_EQ(positionBeside({500, 300, 152, 136}, options, {}), (ScreenPoint{652, 300}));
}

} // namespace
