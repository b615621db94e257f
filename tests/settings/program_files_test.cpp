/*
 * Checks that the settings file and the program to restart are both expected in the given
 * program's own folder, under fixed names whatever that program is called, even when it lies
 * directly under the root.
 */
#include "settings/program_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramFiles, SettingsAndRestartLieBesideTheProgram) {
    const struct {
        std::string program;
        std::string settings;
        std::string restart;
    } cases[] = {
        {"/opt/lanyx/lx", "/opt/lanyx/lanyx.Ini", "/opt/lanyx/lx"},
        {"/home/anna/Werkzeuge.v2/lanyx-alt", "/home/anna/Werkzeuge.v2/lanyx.Ini",
         "/home/anna/Werkzeuge.v2/lx"},
        {"/lx", "/lanyx.Ini", "/lx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings::settingsPathFor(c.program), c.settings);
        EXPECT_EQ(settings::restartPathFor(c.program), c.restart);
    }
}

} // namespace
