#include "platform/posix/entry_start.h"
#include "support/file_bytes.h"
#include "support/zero_separated.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string entry(const std::string& fields) {
    return "[Desktop Entry]\nType=Application\nName=Probe\n" + fields;
}

// A script that writes its working directory and arguments, each ended by
// a zero byte, to the file out beside it.
fs::path recordingScript(const fs::path& dir) {
    const fs::path script = dir / "record";
    writeFile(script, "#!/bin/sh\n"
                      "out=\"$(dirname \"$0\")/out\"\n"
                      "{ printf '%s\\0' \"$(pwd -P)\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; "
                      "done; } > \"$out.tmp\"\n"
                      "mv \"$out.tmp\" \"$out\"\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
}

// The user's and the system's application folders with the entries that
// are looked up by name, all made before anything asks GLib for them: it
// reads the folders once per process and sees later changes only through
// an event loop.
struct ApplicationFolders : testing::Environment {
    static inline fs::path top;
    static fs::path user() { return top / "user" / "applications"; }
    static fs::path system() { return top / "system" / "applications"; }
    static fs::path byName() { return top / "by_name"; }

    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "desktop_entry_test.XXXXXX").string();
        top = ::mkdtemp(name.data());
        fs::create_directories(user());
        fs::create_directories(system());
        fs::create_directories(byName());
        writeFile(system() / "lanyx-probe.desktop",
                  entry("Exec=" + recordingScript(byName()).string() + " %f\n"));
        // Hidden in the user's folder hides the system's entry of that name.
        writeFile(user() / "versteckt.desktop", entry("Exec=/bin/true\nHidden=true\n"));
        writeFile(system() / "versteckt.desktop", entry("Exec=/bin/true\n"));
        ::setenv("XDG_DATA_HOME", (top / "user").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (top / "system").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(top); }
};
const auto* const folders = testing::AddGlobalTestEnvironment(new ApplicationFolders);

Words waitForRecord(const fs::path& file) {
    for (int i = 0; i < 1000 && !fs::exists(file); ++i)
        ::usleep(10000);
    return zeroSeparated(fileBytes(file.string()));
}

// A folder of the test's own below the top folder.
fs::path freshFolder(const char* name) {
    const fs::path dir = ApplicationFolders::top / name;
    fs::create_directories(dir);
    return dir;
}

TEST(DesktopEntry, ByPathHandsTheWordsOnAsAddressesAndFiles) {
    const fs::path dir = freshFolder("by_path");
    const fs::path work = freshFolder("work");
    writeFile(dir / "probe.desktop", entry("Exec=" + recordingScript(dir).string() + " %U\n"));

    const fs::path before = fs::current_path();
    fs::current_path(work);
    const auto failure =
        platform::startDesktopEntry((dir / "probe.desktop").string(),
                                    {"https://example.org/a?b=c", "/daten/x y.odt", "rel.txt"});
    fs::current_path(before);

    EXPECT_FALSE(failure.has_value());
    const std::string here = fs::canonical(work).string();
    // GIO hands local files on as paths, which the rules allow for %U too.
    EXPECT_EQ(waitForRecord(dir / "out"),
              (Words{here, "https://example.org/a?b=c", "/daten/x y.odt", here + "/rel.txt"}));
    // Nothing of ours is left to collect.
    const pid_t child = ::waitpid(-1, nullptr, WNOHANG);
    const int error = errno;
    EXPECT_EQ(child, -1);
    EXPECT_EQ(error, ECHILD);
}

TEST(DesktopEntry, ByNameIsFoundInTheApplicationFolders) {
    EXPECT_FALSE(
        platform::startDesktopEntry("lanyx-probe.desktop", {"/daten/brief.odt"}).has_value());
    const auto record = waitForRecord(ApplicationFolders::byName() / "out");
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(Words(record.begin() + 1, record.end()), Words{"/daten/brief.odt"});
}

struct UnusableCase {
    const char* name;
    std::string entry; // a name, or a file name in the test's folder
    std::string text;  // written there, and unwritten when empty
};

class UnusableEntry : public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableEntry, CannotBeRead) {
    const UnusableCase& c = GetParam();
    const fs::path dir = freshFolder(c.name);
    std::string given = c.entry;
    if (!c.text.empty()) {
        writeFile(dir / c.entry, c.text);
        given = (dir / c.entry).string();
    }

    const auto failure = platform::startDesktopEntry(given, {});
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->unreadable);
    EXPECT_EQ(failure->reason, "");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, UnusableEntry,
    testing::Values(UnusableCase{"NameNotInTheFolders", "fehlt.desktop", ""},
                    UnusableCase{"NameHiddenByTheUser", "versteckt.desktop", ""},
                    UnusableCase{"NoEntry", "text.desktop", "Nur Text\n"},
                    UnusableCase{"TryExecMissing", "probe.desktop",
                                 entry("TryExec=/nicht/da\nExec=/bin/true\n")},
                    UnusableCase{"ExecMissing", "probe.desktop", entry("Exec=/nicht/da %f\n")}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

TEST(DesktopEntry, AStartThatFailsGivesGLibsReason) {
    const fs::path dir = freshFolder("fails");
    writeFile(dir / "probe.desktop", entry("Exec=/bin/true\nPath=/nicht/da\n"));
    const auto failure = platform::startDesktopEntry((dir / "probe.desktop").string(), {});
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->unreadable);
    EXPECT_EQ(failure->reason,
              "Failed to change to directory “/nicht/da” (No such file or directory)");
}

} // namespace
