/*
 * Checks how a window rectangle is fitted to the screens and how a stored width is limited, with
 * plain numbers and no real window. A window that shows on some screen is shrunk to that screen's
 * free area where it is too large and then moved in by the shortest way. One that shows on none
 * starts from the default place, which is itself held to a screen. The shared screen sets below
 * serve both tables.
 */
#include "bar/screen_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The place for a window that no screen shows. It is fitted too: with the only screen starting at
// x = 3000, it becomes 3000, 200.
constexpr ScreenPoint fallback{200, 200};

// A screen whose free area is all of it.
Screen whole(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    // The first rectangle is the whole screen, the second its free area, which is the one windows
    // are held to.
    return {{left, top, width, height}, {left, top, width, height}};
}

// On this screen a window of 150 x 115 can stand at most at 1280 - 150 = 1130 and 1024 - 115 =
// 909, the numbers that recur in the cases.
const std::vector<Screen> single{whole(0, 0, 1280, 1024)};
// A second screen to the right, lower and wider.
const std::vector<Screen> pair{whole(0, 0, 1280, 1024), whole(1280, 0, 1920, 1080)};
// A panel 30 high along the top and a dock 40 wide along the left.
const std::vector<Screen> panels{{{0, 0, 1280, 1024}, {40, 30, 1240, 994}}};
// The only screen lies where the default place is not.
const std::vector<Screen> farAway{whole(3000, 0, 1024, 768)};

struct FitCase {
    const char* name;
    ScreenRect window;
    // A reference, so a case must name a vector that outlives the table; a temporary written in
    // its place would be gone once the table is built.
    const std::vector<Screen>& screens;
    ScreenRect expected;
};

// With two screens the larger shown part decides. At x = 1200 a width of 150 has 80 pixels on the
// first screen and 70 on the second, so it moves left to 1130; at 1220 it is 60 against 90, so it
// moves right to 1280.
TEST(ScreenFit, PlacesTheWindowWithinReach) {
    // The largest 32-bit signed number: adding a width or height to such a position overflows 32
    // bits, so right and bottom edges need a wider type.
    constexpr std::int32_t big = 2147483647;
    const std::vector<FitCase> cases{
        {"wholly shown stays", {300, 250, 150, 115}, single, {300, 250, 150, 115}},
        {"touching every edge stays", {0, 0, 1280, 1024}, single, {0, 0, 1280, 1024}},
        {"corner shown moves up and left", {1200, 950, 150, 115}, single, {1130, 909, 150, 115}},
        {"left part off moves right", {-100, 300, 150, 115}, single, {0, 300, 150, 115}},
        {"top part off moves down", {600, -40, 150, 115}, single, {600, 0, 150, 115}},
        {"shown nowhere goes to the default", {5000, 5000, 150, 115}, single, {200, 200, 150, 115}},
        {"beyond the 32-bit edge goes to the default",
         {big, big, 150, 115},
         single,
         {200, 200, 150, 115}},
        {"one pixel shown moves in", {1279, 1023, 150, 115}, single, {1130, 909, 150, 115}},
        {"too tall is as tall as the screen", {300, 100, 150, 4075}, single, {300, 0, 150, 1024}},
        {"one pixel too tall", {300, 100, 150, 1025}, single, {300, 0, 150, 1024}},
        {"too tall and off to the right", {1200, 100, 150, 4075}, single, {1130, 0, 150, 1024}},
        {"too tall, above the screen", {300, -3051, 150, 4075}, single, {300, 0, 150, 1024}},
        {"too wide is as wide as the screen", {600, 100, 3000, 115}, single, {0, 100, 1280, 115}},
        {"too large for either way", {-50, -50, 3000, 4075}, single, {0, 0, 1280, 1024}},
        {"the tallest window the display allows",
         {300, 100, 80, 32767},
         single,
         {300, 0, 80, 1024}},
        {"mostly on the first screen", {1200, 500, 150, 115}, pair, {1130, 500, 150, 115}},
        {"mostly on the second screen", {1220, 500, 150, 115}, pair, {1280, 500, 150, 115}},
        {"below the first, beside the second", {1250, 1000, 150, 115}, pair, {1280, 965, 150, 115}},
        {"too tall for the second screen", {1300, 0, 150, 4075}, pair, {1300, 0, 150, 1080}},
        {"free area, not the whole screen", {10, 10, 150, 115}, panels, {40, 30, 150, 115}},
        {"too tall for the free area", {300, 100, 150, 4075}, panels, {300, 30, 150, 994}},
        {"too wide for the free area", {300, 100, 3000, 115}, panels, {40, 100, 1240, 115}},
        {"default place off every screen", {-5000, 0, 150, 115}, farAway, {3000, 200, 150, 115}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect fitted = reachableWindow(c.window, c.screens, fallback);
        // Each side is compared on its own, so that a failure names the one that is wrong.
        EXPECT_EQ(fitted.left, c.expected.left);
        EXPECT_EQ(fitted.top, c.expected.top);
        EXPECT_EQ(fitted.width, c.expected.width);
        EXPECT_EQ(fitted.height, c.expected.height);
    }
}

TEST(ScreenFit, WithoutScreensTheDefaultStands) {
    // With no screen to fit to, the size stays and only the place is replaced. The expected value
    // is in parentheses because the macro would otherwise split it at the commas within the
    // braces.
    EXPECT_EQ(reachableWindow({1200, 950, 150, 115}, {}, fallback),
              (ScreenRect{200, 200, 150, 115}));
}

// A stored width is held to the free width of the narrowest screen, so that
// a bar moved to any screen stays within it.
TEST(ScreenFit, WidthsAreHeldToTheNarrowestFreeArea) {
    // The array is initialized in place, so the empty vector written as {} in the last case lives
    // as long as the array that refers to it.
    const struct {
        const char* name;
        std::int32_t width;
        const std::vector<Screen>& screens;
        std::int32_t expected;
    } cases[] = {
        {"narrower stays", 150, single, 150},
        {"as wide as the screen stays", 1280, single, 1280},
        {"one pixel wider", 1281, single, 1280},
        {"a million", 1000000, single, 1280},
        {"the largest stored width", 2147483647, single, 1280},
        {"the narrower of two screens", 1500, pair, 1280},
        {"the free area, not the whole screen", 1260, panels, 1240},
        {"without screens as stored", 5000, {}, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widthOnEveryScreen(c.width, c.screens), c.expected);
    }
}

} // namespace
