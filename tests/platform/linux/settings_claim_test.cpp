#include "platform/linux/settings_claim.h"

#include "support/other_user.h"
#include "support/runtime_folder_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::SettingsClaim;
using Outcome = SettingsClaim::Outcome;
namespace fs = std::filesystem;

// Takes the claim on another thread, as a second program would, while this
// thread answers for the claims that it holds.
Outcome takeWhileAnswering(SettingsClaim& claim) {
    auto taking = std::async(std::launch::async, [&claim] { return claim.take(); });
    while (taking.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return taking.get();
}

// The sockets in the system's socket table that carry a claim's name:
// each with its inode, flags and name, an abstract one beginning with "@".
struct ClaimSocket {
    std::string inode;
    std::string flags;
    std::string name;
};

std::vector<ClaimSocket> claimSockets() {
    std::vector<ClaimSocket> sockets;
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, path;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
        if (path.starts_with("@lanyx-") || path.find("/lanyx-") != std::string::npos)
            sockets.push_back({inode, flags, path});
    }
    return sockets;
}

// The inodes of this process's sockets.
std::set<std::string> ownSockets() {
    std::set<std::string> ours;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(fd.path(), error).string();
        if (target.starts_with("socket:["))
            ours.insert(target.substr(8, target.size() - 9));
    }
    return ours;
}

// The names of the claims that this process listens on.
std::set<std::string> listenedNames() {
    const std::set<std::string> ours = ownSockets();
    std::set<std::string> names;
    for (const ClaimSocket& socket : claimSockets())
        if (socket.flags == "00010000" && ours.contains(socket.inode))
            names.insert(socket.name);
    return names;
}

// Calls waiting on the claim names that this process listens on: each
// waiting call shows in the socket table under its name, beside the
// listener itself.
int waitingCalls() {
    const std::set<std::string> listened = listenedNames();
    if (listened.empty())
        return -1;
    int calls = 0;
    for (const ClaimSocket& socket : claimSockets())
        if (listened.contains(socket.name))
            ++calls;
    return calls - static_cast<int>(listened.size());
}

// Every case runs with the user's runtime folder, where the claim lives in
// files of its own beside abstract socket names, and without one, where it
// has abstract names alone.
class Claims : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!runtime.ready())
            GTEST_SKIP() << "needs root to make or hide the user's runtime folder";
    }

    std::string path(const std::string& relative) const {
        return dir.path().toStdString() + "/" + relative;
    }
    void folder(const std::string& relative) const { fs::create_directories(path(relative)); }
    void file(const std::string& relative) const { std::ofstream(path(relative)) << "[Buttons]\n"; }
    void link(const std::string& relative, const std::string& target) const {
        fs::create_symlink(target, path(relative));
    }

    void hardLink(const std::string& relative, const std::string& target) const {
        fs::create_hard_link(path(target), path(relative));
    }

    const RuntimeFolderEnv runtime{GetParam()};
    QTemporaryDir dir;
};

std::string runtimeName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "InRuntimeFolder" : "Abstract";
}

struct PathCase {
    const char* name;
    const char* holder;
    const char* start;
    Outcome expected;
};

// Folder names long enough that no socket name could hold the path itself.
const std::string longFolder = std::string(150, 'x') + "/" + std::string(150, 'y');

TEST_P(Claims, OneClaimPerRealSettingsFile) {
    for (const char* name : {"a", "b", "c", "d", "e", "h", "shared"})
        folder(name);
    file("a/lanyx.Ini");
    file("b/lanyx.Ini");
    hardLink("h/lanyx.Ini", "a/lanyx.Ini");
    link("via", "a");
    link("c/lanyx.Ini", "../a/lanyx.Ini");
    link("d/lanyx.Ini", "../shared/lanyx.Ini");
    link("e/lanyx.Ini", "../shared/lanyx.Ini");
    folder(longFolder + "1");
    folder(longFolder + "2");

    const std::string long1 = longFolder + "1/lanyx.Ini";
    const std::string long2 = longFolder + "2/lanyx.Ini";
    const PathCase cases[] = {
        {"the same file", "a/lanyx.Ini", "a/lanyx.Ini", Outcome::HeldByRunningBar},
        {"another folder", "a/lanyx.Ini", "b/lanyx.Ini", Outcome::Taken},
        {"through a linked folder", "a/lanyx.Ini", "via/lanyx.Ini", Outcome::HeldByRunningBar},
        {"through a linked file", "a/lanyx.Ini", "c/lanyx.Ini", Outcome::HeldByRunningBar},
        {"links to one file not yet written", "d/lanyx.Ini", "e/lanyx.Ini",
         Outcome::HeldByRunningBar},
        {"a hard link in another folder", "a/lanyx.Ini", "h/lanyx.Ini", Outcome::HeldByRunningBar},
        {"a long path", long1.c_str(), long1.c_str(), Outcome::HeldByRunningBar},
        {"long paths that differ at the end", long1.c_str(), long2.c_str(), Outcome::Taken},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsClaim holder(path(c.holder));
        ASSERT_EQ(holder.take(), Outcome::Taken);
        int asked = 0;
        holder.answer([&asked](const auto&) { ++asked; });

        SettingsClaim start(path(c.start));
        EXPECT_EQ(takeWhileAnswering(start), c.expected);

        const bool held = c.expected == Outcome::HeldByRunningBar;
        EXPECT_EQ(asked, held ? 1 : 0);
        EXPECT_EQ(start.held(), !held);
        EXPECT_TRUE(holder.held());
    }
}

// The bar of a fresh folder writes the settings file for the first time;
// a start after that finds it all the same.
TEST_P(Claims, AFileWrittenAfterItsBarStartedKeepsItsBar) {
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    int asked = 0;
    holder.answer([&asked](const auto&) { ++asked; });
    file("lanyx.Ini");

    SettingsClaim start(path("lanyx.Ini"));
    EXPECT_EQ(takeWhileAnswering(start), Outcome::HeldByRunningBar);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(start.held());
}

// A write replaces the file, which parts a hard link from it; the link's
// file keeps the numbers that the bar found at its start, which the system
// may also give to any new file once they are free. A start of it finds
// that bar no more.
TEST_P(Claims, AHardLinkPartedByAWriteFindsTheBarNoMore) {
    folder("a");
    folder("h");
    file("a/lanyx.Ini");
    hardLink("h/lanyx.Ini", "a/lanyx.Ini");
    SettingsClaim holder(path("a/lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    int asked = 0;
    holder.answer([&asked](const auto&) { ++asked; });
    file("a/lanyx.Ini.new");
    fs::rename(path("a/lanyx.Ini.new"), path("a/lanyx.Ini"));

    SettingsClaim start(path("h/lanyx.Ini"));
    EXPECT_EQ(takeWhileAnswering(start), Outcome::Taken);
    EXPECT_TRUE(start.held());
    EXPECT_EQ(asked, 0);

    SettingsClaim again(path("a/lanyx.Ini"));
    EXPECT_EQ(takeWhileAnswering(again), Outcome::HeldByRunningBar);
    EXPECT_EQ(asked, 1);
}

TEST_P(Claims, EveryLaterStartIsAnswered) {
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    int asked = 0;
    holder.answer([&asked](const auto&) { ++asked; });

    for (int start = 1; start <= 3; ++start) {
        SettingsClaim later(path("lanyx.Ini"));
        EXPECT_EQ(takeWhileAnswering(later), Outcome::HeldByRunningBar);
        EXPECT_EQ(asked, start);
    }
}

// A start tells the bar the startup-notification id it was given, for the
// bar to complete that start; an id that a message could not carry as it
// is counts as none.
TEST_P(Claims, LaterStartsTellTheirStartupIds) {
    struct Case {
        const char* name;
        const char* given;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {"a plain id", "launcher-1-host-lx-0_TIME5", {"launcher-1-host-lx-0_TIME5"}},
        {"none", nullptr, {}},
        {"an empty one", "", {}},
        {"one with a space", "two words", {}},
    };
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    std::vector<std::vector<std::string>> told;
    holder.answer([&told](const std::vector<std::string>& ids) { told.push_back(ids); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.given)
            setenv("DESKTOP_STARTUP_ID", c.given, 1);
        else
            unsetenv("DESKTOP_STARTUP_ID");
        told.clear();
        SettingsClaim later(path("lanyx.Ini"));
        EXPECT_EQ(takeWhileAnswering(later), Outcome::HeldByRunningBar);
        EXPECT_EQ(told, std::vector<std::vector<std::string>>{c.told});
    }
    unsetenv("DESKTOP_STARTUP_ID");
}

// A bar that is still being built answers nobody yet; it holds the claim
// all the same, and a start must not put a second bar beside it.
TEST_P(Claims, HolderThatDoesNotAnswerKeepsTheClaim) {
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);

    SettingsClaim start(path("lanyx.Ini"));
    EXPECT_EQ(start.take(), Outcome::HeldByRunningBar);
    EXPECT_FALSE(start.held());
}

// A bar that ends while a start waits for its answer (its "Beenden" was
// clicked a moment before) leaves the claim to that start.
TEST_P(Claims, HolderEndingWhileAskedLeavesTheClaimToTheStart) {
    auto holder = std::make_unique<SettingsClaim>(path("lanyx.Ini"));
    ASSERT_EQ(holder->take(), Outcome::Taken);
    ASSERT_EQ(waitingCalls(), 0);

    SettingsClaim start(path("lanyx.Ini"));
    auto taking = std::async(std::launch::async, [&start] { return start.take(); });
    for (int i = 0; i < 1000 && waitingCalls() < 1; ++i)
        QThread::msleep(10);
    ASSERT_EQ(waitingCalls(), 1);
    holder.reset();

    EXPECT_EQ(taking.get(), Outcome::Taken);
    EXPECT_TRUE(start.held());
}

class HandOver : public Claims {
protected:
    void SetUp() override {
        Claims::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(old.take(), Outcome::Taken);
        old.answer([this](const auto&) { ++oldAsked; });
    }

    // Who answers a start that comes after the hand-over.
    Outcome later() {
        SettingsClaim start(path("lanyx.Ini"));
        return takeWhileAnswering(start);
    }

    SettingsClaim old{path("lanyx.Ini")};
    SettingsClaim successor{path("lanyx.Ini")};
    int oldAsked = 0;
};

// How long the old bar waits for its successor in these tests: a wait that
// ends only at this limit makes the test run out of time.
constexpr int untilTheTestTimesOut = 3'600'000;

TEST_P(HandOver, SuccessorTakesTheClaim) {
    std::optional<Outcome> duringStart;
    const auto failure = old.handOver(
        [&] {
            duringStart = successor.take();
            successor.successorPainted();
            return std::optional<QString>();
        },
        untilTheTestTimesOut);

    EXPECT_FALSE(failure);
    EXPECT_EQ(duringStart, Outcome::Taken);
    EXPECT_FALSE(old.held());
    int successorAsked = 0;
    successor.answer([&successorAsked](const auto&) { ++successorAsked; });
    EXPECT_EQ(later(), Outcome::HeldByRunningBar);
    EXPECT_EQ(successorAsked, 1);
    EXPECT_EQ(oldAsked, 0);
}

TEST_P(HandOver, FailedStartKeepsTheClaim) {
    const auto failure = old.handOver(
        [] { return std::optional<QString>(QStringLiteral("kein lx")); }, untilTheTestTimesOut);

    EXPECT_EQ(failure, QStringLiteral("kein lx"));
    EXPECT_TRUE(old.held());
    EXPECT_EQ(later(), Outcome::HeldByRunningBar);
    EXPECT_EQ(oldAsked, 1);
}

// The old bar stays until its successor says that it has painted, told
// before the old one waits or while it waits; one that never says so is
// waited for a moment only.
TEST_P(HandOver, OldBarWaitsForTheSuccessorsPaint) {
    const struct {
        const char* name;
        int paintedAfterMs;
        int waitMs;
    } cases[] = {
        {"painted at once", 0, untilTheTestTimesOut},
        {"painted while the old one waits", 100, untilTheTestTimesOut},
        {"never painted", -1, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case hands over from a bar that holds the claim.
        if (!old.held()) {
            ASSERT_EQ(old.take(), Outcome::Taken);
        }
        SettingsClaim next(path("lanyx.Ini"));
        std::future<void> painting;
        std::atomic<bool> painted = false;
        const auto failure = old.handOver(
            [&] {
                EXPECT_EQ(next.take(), Outcome::Taken);
                if (c.paintedAfterMs >= 0)
                    painting = std::async(std::launch::async, [&] {
                        QThread::msleep(c.paintedAfterMs);
                        painted = true;
                        next.successorPainted();
                    });
                return std::optional<QString>();
            },
            c.waitMs);
        EXPECT_FALSE(failure);
        EXPECT_FALSE(old.held());
        EXPECT_EQ(painted, c.paintedAfterMs >= 0);
        if (painting.valid())
            painting.get();
    }
}

// Another start may take the claim in the moment it is free; the one that
// took it keeps it, and there is still one bar that answers.
TEST_P(HandOver, FailedStartLeavesTheClaimToAStartInBetween) {
    const auto failure = old.handOver(
        [&] {
            EXPECT_EQ(successor.take(), Outcome::Taken);
            return std::optional<QString>(QStringLiteral("kein lx"));
        },
        untilTheTestTimesOut);

    EXPECT_TRUE(failure);
    EXPECT_FALSE(old.held());
    EXPECT_TRUE(successor.held());
}

// Runs take() on a claim of settingsFile in a child process of the user
// "nobody"; the child stays until it is killed when stay is set. Returns
// the child's id and a pipe that carries the outcome as one byte.
std::pair<pid_t, int> takeAsStranger(const std::string& settingsFile, bool stay) {
    int carrier[2];
    if (pipe(carrier) != 0)
        return {-1, -1};
    const pid_t child = fork();
    if (child == 0) {
        close(carrier[0]);
        char outcome = 'x';
        std::optional<SettingsClaim> claim;
        if (setgid(65534) == 0 && setuid(65534) == 0)
            outcome = static_cast<char>(claim.emplace(settingsFile).take());
        ssize_t written = write(carrier[1], &outcome, 1);
        while (stay && written == 1)
            pause();
        _exit(0);
    }
    close(carrier[1]);
    return {child, carrier[0]};
}

// Another user's bar on the same file holds names of its own: it neither
// stops this user's bar nor is stopped by it, and its calls move nothing.
TEST_P(Claims, StrangersNeitherHoldNorCallTheBar) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a process of another user needs root to start";
    // The stranger can see the folder, and so make the names of its claim.
    ASSERT_EQ(chmod(dir.path().toUtf8().constData(), 0755), 0);
    {
        const auto [child, carrier] = takeAsStranger(path("lanyx.Ini"), true);
        ASSERT_GT(child, 0);
        char outcome = 0;
        ASSERT_EQ(read(carrier, &outcome, 1), 1);
        EXPECT_EQ(outcome, static_cast<char>(Outcome::Taken));

        SettingsClaim start(path("lanyx.Ini"));
        EXPECT_EQ(start.take(), Outcome::Taken);
        EXPECT_TRUE(start.held());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(carrier);
    }
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    int asked = 0;
    holder.answer([&asked](const auto&) { ++asked; });
    const auto [child, carrier] = takeAsStranger(path("lanyx.Ini"), false);
    ASSERT_GT(child, 0);
    char outcome = 0;
    ASSERT_EQ(read(carrier, &outcome, 1), 1);
    waitpid(child, nullptr, 0);
    close(carrier);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(outcome, static_cast<char>(Outcome::Taken));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(holder.held());
}

// The abstract names under which a bar would hold settingsFile, as the
// socket table shows them, without their "@".
std::set<std::string> abstractNamesFor(const std::string& settingsFile) {
    const RuntimeFolderEnv none(false);
    SettingsClaim probe(settingsFile);
    if (probe.take() != Outcome::Taken)
        return {};
    std::set<std::string> names;
    for (const std::string& name : listenedNames())
        names.insert(name.substr(1));
    return names;
}

// Listens on each abstract name; with fill, also fills its queue of calls,
// so that a start can neither call the listener nor learn whose it is.
bool listenOn(const std::set<std::string>& names, bool fill) {
    for (const std::string& name : names) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        const auto* to = reinterpret_cast<const sockaddr*>(&address);
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(listener, to, length) != 0 || listen(listener, 0) != 0)
            return false;
        bool full = !fill;
        for (int call = 0; call < 10 && !full; ++call)
            full = connect(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0), to, length) != 0 &&
                   errno == EAGAIN;
        if (!full)
            return false;
    }
    return true;
}

// Another user's program may bind this user's abstract names first. One
// that takes no calls looks like a bar that hangs, one that takes them is
// seen to be a stranger's; a start must take neither for its own bar and
// end without one. In the runtime folder it holds its claim all the same.
TEST_P(Claims, AnotherUsersListenerStopsNoStart) {
    const auto other = otherUser();
    if (!other)
        GTEST_SKIP() << "needs root and the user lanyxother (the fixture other_user makes it)";
    file("lanyx.Ini");
    const std::set<std::string> names = abstractNamesFor(path("lanyx.Ini"));
    ASSERT_EQ(names.size(), 2u);
    for (const bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "a listener that takes no calls" : "a listener that takes calls");
        OtherUserProcess squatter(*other, [&] { return listenOn(names, silent); });
        ASSERT_TRUE(squatter.ready());

        SettingsClaim start(path("lanyx.Ini"));
        const Outcome outcome = start.take();
        EXPECT_EQ(outcome, GetParam() ? Outcome::Taken : Outcome::Unavailable);
        EXPECT_EQ(start.held(), GetParam());
    }
}

// Every start of this user finds the bar, whatever its environment says
// about a runtime folder: a shell after su has none set, another session
// has one of its own.
TEST_P(Claims, StartsOfEveryEnvironmentFindOneBar) {
    const QTemporaryDir otherFolder;
    const std::string session = runtime.path();
    const std::string another = otherFolder.path().toStdString();
    const struct {
        const char* name;
        const char* runtimeDir;
    } environments[] = {
        {"the session's", session.c_str()},
        {"none", nullptr},
        {"another folder", another.c_str()},
    };
    for (const auto& holderEnv : environments) {
        for (const auto& startEnv : environments) {
            SCOPED_TRACE(std::string("bar with ") + holderEnv.name + ", start with " +
                         startEnv.name);
            const auto setRuntimeDir = [](const char* folder) {
                if (folder)
                    setenv("XDG_RUNTIME_DIR", folder, 1);
                else
                    unsetenv("XDG_RUNTIME_DIR");
            };
            setRuntimeDir(holderEnv.runtimeDir);
            SettingsClaim holder(path("lanyx.Ini"));
            ASSERT_EQ(holder.take(), Outcome::Taken);
            int asked = 0;
            holder.answer([&asked](const auto&) { ++asked; });
            setRuntimeDir(startEnv.runtimeDir);
            SettingsClaim start(path("lanyx.Ini"));
            EXPECT_EQ(takeWhileAnswering(start), Outcome::HeldByRunningBar);
            EXPECT_EQ(asked, 1);
        }
    }
    unsetenv("XDG_RUNTIME_DIR");
}

// A bar that started before the user's runtime folder was made (at boot,
// before the first login) is found by a start that has the folder, and the
// other way round: the abstract names are held in either case.
TEST(ClaimsAcrossTheRuntimeFolder, ABarStartedBeforeOrAfterTheFolderIsFound) {
    for (const bool holderHasFolder : {false, true}) {
        SCOPED_TRACE(holderHasFolder ? "folder made before the bar" : "folder made after the bar");
        QTemporaryDir dir;
        const std::string settingsFile = dir.path().toStdString() + "/lanyx.Ini";
        std::optional<RuntimeFolderEnv> runtime(std::in_place, holderHasFolder);
        if (!runtime->ready())
            GTEST_SKIP() << "needs root to make or hide the user's runtime folder";
        SettingsClaim holder(settingsFile);
        ASSERT_EQ(holder.take(), Outcome::Taken);
        int asked = 0;
        holder.answer([&asked](const auto&) { ++asked; });
        runtime.reset();
        const RuntimeFolderEnv later(!holderHasFolder);

        SettingsClaim start(settingsFile);
        EXPECT_EQ(takeWhileAnswering(start), Outcome::HeldByRunningBar);
        EXPECT_EQ(asked, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolder, Claims, ::testing::Bool(), runtimeName);
INSTANTIATE_TEST_SUITE_P(RuntimeFolder, HandOver, ::testing::Bool(), runtimeName);

} // namespace
