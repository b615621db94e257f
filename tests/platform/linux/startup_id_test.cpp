/*
 * The tests pin down the text work on startup ids: which ids count as plain, how the click time is
 * read from one, how a restart builds one, and how an id goes into the completion message and the
 * environment. The restart test sends the built id back through the check and the time reader, so
 * the three must agree on one format.
 */
#include "platform/linux/startup_id.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(StartupId, PlainIdsArePassedOnAsTheyAre) {
    for (const char* id :
         {"a", "gnome-shell-1234-host-lx-3_TIME123456", "lanyx-restart-7_TIME1", "x/y:z=1&b"})
        EXPECT_TRUE(platform::isPlainStartupId(id)) << id;
    // Blanks, quotes, backslashes, control characters, bytes outside ASCII and an empty id are
    // refused. The length 201 is one above the 200 accepted below.
    for (const std::string& id :
         std::vector<std::string>{"", "two words", "a\"b", "a\\b", "tab\there", "new\nline",
                                  "Grüße", std::string(201, 'x')})
        EXPECT_FALSE(platform::isPlainStartupId(id)) << id;
    EXPECT_TRUE(platform::isPlainStartupId(std::string(200, 'x')));
}

TEST(StartupId, TheClickTimeFollowsTheLastTimeMark) {
    struct Case {
        const char* id;
        std::optional<std::uint32_t> time;
    };
    // The digits must run from the last mark to the end of the id and fit 32 bits: 4294967295 is
    // read, 4294967296 gives no time. A time of 0 is a value and differs from none.
    const std::vector<Case> cases{
        {"launcher-1-host-lx-0_TIME987654", 987654u},
        {"x_TIME1_TIME2", 2u},
        {"x_TIME4294967295", 4294967295u},
        {"x_TIME0", 0u},
        {"x_TIME4294967296", std::nullopt},
        {"x_TIME", std::nullopt},
        {"x_TIME12a", std::nullopt},
        {"x_TIME-5", std::nullopt},
        {"x_TIME+5", std::nullopt},
        {"no time at all", std::nullopt},
        {"x_time5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::startupClickTime(c.id), c.time) << c.id;
}

TEST(StartupId, ARestartNamesItsProcessAndItsClick) {
    const std::string id = platform::startupIdForClick(4321, 3000000000u);
    // 3000000000 is above 2147483647, so a signed 32-bit step in writing or reading would show
    // here.
    EXPECT_EQ(id, "lanyx-restart-4321_TIME3000000000");
    EXPECT_TRUE(platform::isPlainStartupId(id));
    EXPECT_EQ(platform::startupClickTime(id), 3000000000u);
}

TEST(StartupId, CompletingAStartNamesItsId) {
    EXPECT_EQ(platform::startupCompleteMessage("lanyx-restart-7_TIME12"),
              "remove: ID=lanyx-restart-7_TIME12");
}

TEST(StartupId, TheEnvironmentCarriesTheNewIdAlone) {
    const std::vector<std::string> ours{
        "PATH=/usr/bin",
        "DESKTOP_STARTUP_ID=old_TIME1",
        "XDG_ACTIVATION_TOKEN=token",
        "DESKTOP_STARTUP_ID_OTHER=kept",
        "HOME=/home/user",
    };
    // Names are compared whole: DESKTOP_STARTUP_ID_OTHER shares the beginning and stays. The old
    // id and the token go, the rest keeps its order, and the new id comes last.
    EXPECT_EQ(platform::environmentWithStartupId(ours, "new_TIME2"),
              (std::vector<std::string>{"PATH=/usr/bin", "DESKTOP_STARTUP_ID_OTHER=kept",
                                        "HOME=/home/user", "DESKTOP_STARTUP_ID=new_TIME2"}));
    EXPECT_EQ(platform::environmentWithStartupId({}, "new_TIME2"),
              std::vector<std::string>{"DESKTOP_STARTUP_ID=new_TIME2"});
}

} // namespace
