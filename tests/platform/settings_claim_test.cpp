#include "settings_claim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using claim::SettingsClaim;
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

// Calls waiting on the one claim that this process holds: each waiting call
// shows in the system's socket table under the claim's name, beside the
// listener itself.
int waitingCalls() {
    std::set<std::string> ours;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(fd.path(), error).string();
        if (target.starts_with("socket:["))
            ours.insert(target.substr(8, target.size() - 9));
    }
    std::string name;
    std::multiset<std::string> names;
    std::ifstream table("/proc/net/unix");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, references, protocol, flags, type, state, inode, path;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
        if (!path.starts_with("@lanyx-"))
            continue;
        names.insert(path);
        if (flags == "00010000" && ours.contains(inode))
            name = path;
    }
    return name.empty() ? -1 : static_cast<int>(names.count(name)) - 1;
}

class Claims : public ::testing::Test {
protected:
    std::string path(const std::string& relative) const {
        return dir.path().toStdString() + "/" + relative;
    }
    void folder(const std::string& relative) const { fs::create_directories(path(relative)); }
    void file(const std::string& relative) const { std::ofstream(path(relative)) << "[Buttons]\n"; }
    void link(const std::string& relative, const std::string& target) const {
        fs::create_symlink(target, path(relative));
    }

    QTemporaryDir dir;
};

struct PathCase {
    const char* name;
    const char* holder;
    const char* start;
    Outcome expected;
};

// Folder names long enough that no socket name could hold the path itself.
const std::string longFolder = std::string(150, 'x') + "/" + std::string(150, 'y');

TEST_F(Claims, OneClaimPerRealSettingsFile) {
    for (const char* name : {"a", "b", "c", "d", "e", "shared"})
        folder(name);
    file("a/lanyx.Ini");
    file("b/lanyx.Ini");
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
        {"a long path", long1.c_str(), long1.c_str(), Outcome::HeldByRunningBar},
        {"long paths that differ at the end", long1.c_str(), long2.c_str(), Outcome::Taken},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsClaim holder(path(c.holder));
        ASSERT_EQ(holder.take(), Outcome::Taken);
        int asked = 0;
        holder.answer([&asked] { ++asked; });

        SettingsClaim start(path(c.start));
        EXPECT_EQ(takeWhileAnswering(start), c.expected);

        const bool held = c.expected == Outcome::HeldByRunningBar;
        EXPECT_EQ(asked, held ? 1 : 0);
        EXPECT_EQ(start.held(), !held);
        EXPECT_TRUE(holder.held());
    }
}

TEST_F(Claims, EveryLaterStartIsAnswered) {
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    int asked = 0;
    holder.answer([&asked] { ++asked; });

    for (int start = 1; start <= 3; ++start) {
        SettingsClaim later(path("lanyx.Ini"));
        EXPECT_EQ(takeWhileAnswering(later), Outcome::HeldByRunningBar);
        EXPECT_EQ(asked, start);
    }
}

// A bar that is still being built answers nobody yet; it holds the claim
// all the same, and a start must not put a second bar beside it.
TEST_F(Claims, HolderThatDoesNotAnswerKeepsTheClaim) {
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);

    SettingsClaim start(path("lanyx.Ini"));
    EXPECT_EQ(start.take(), Outcome::HeldByRunningBar);
    EXPECT_FALSE(start.held());
}

// A bar that ends while a start waits for its answer (its "Beenden" was
// clicked a moment before) leaves the claim to that start.
TEST_F(Claims, HolderEndingWhileAskedLeavesTheClaimToTheStart) {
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
        ASSERT_EQ(old.take(), Outcome::Taken);
        old.answer([this] { ++oldAsked; });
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

TEST_F(HandOver, SuccessorTakesTheClaim) {
    std::optional<Outcome> duringStart;
    const auto failure = old.handOver([&] {
        duringStart = successor.take();
        return std::optional<QString>();
    });

    EXPECT_FALSE(failure);
    EXPECT_EQ(duringStart, Outcome::Taken);
    EXPECT_FALSE(old.held());
    int successorAsked = 0;
    successor.answer([&successorAsked] { ++successorAsked; });
    EXPECT_EQ(later(), Outcome::HeldByRunningBar);
    EXPECT_EQ(successorAsked, 1);
    EXPECT_EQ(oldAsked, 0);
}

TEST_F(HandOver, FailedStartKeepsTheClaim) {
    const auto failure =
        old.handOver([] { return std::optional<QString>(QStringLiteral("kein lx")); });

    EXPECT_EQ(failure, QStringLiteral("kein lx"));
    EXPECT_TRUE(old.held());
    EXPECT_EQ(later(), Outcome::HeldByRunningBar);
    EXPECT_EQ(oldAsked, 1);
}

// Another start may take the claim in the moment it is free; the one that
// took it keeps it, and there is still one bar that answers.
TEST_F(HandOver, FailedStartLeavesTheClaimToAStartInBetween) {
    const auto failure = old.handOver([&] {
        EXPECT_EQ(successor.take(), Outcome::Taken);
        return std::optional<QString>(QStringLiteral("kein lx"));
    });

    EXPECT_TRUE(failure);
    EXPECT_FALSE(old.held());
    EXPECT_TRUE(successor.held());
}

// Runs take() on claim in a child process of the user "nobody"; the child
// stays until it is killed when stay is set. Returns the child's id and a
// pipe that carries the outcome as one byte.
std::pair<pid_t, int> takeAsStranger(SettingsClaim& claim, bool stay) {
    int carrier[2];
    if (pipe(carrier) != 0)
        return {-1, -1};
    const pid_t child = fork();
    if (child == 0) {
        close(carrier[0]);
        const char outcome =
            setgid(65534) == 0 && setuid(65534) == 0 ? static_cast<char>(claim.take()) : 'x';
        ssize_t written = write(carrier[1], &outcome, 1);
        while (stay && written == 1)
            pause();
        _exit(0);
    }
    close(carrier[1]);
    return {child, carrier[0]};
}

// An abstract name has no owner: a process of another user may bind it
// first, or call the bar. Neither may stop this user's bar nor move it.
TEST_F(Claims, StrangersNeitherHoldNorCallTheBar) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a process of another user needs root to start";
    {
        SettingsClaim stranger(path("lanyx.Ini"));
        const auto [child, carrier] = takeAsStranger(stranger, true);
        ASSERT_GT(child, 0);
        char outcome = 0;
        ASSERT_EQ(read(carrier, &outcome, 1), 1);
        EXPECT_EQ(outcome, static_cast<char>(Outcome::Taken));

        SettingsClaim start(path("lanyx.Ini"));
        EXPECT_EQ(start.take(), Outcome::Unavailable);
        EXPECT_FALSE(start.held());
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(carrier);
    }
    SettingsClaim holder(path("lanyx.Ini"));
    ASSERT_EQ(holder.take(), Outcome::Taken);
    int asked = 0;
    holder.answer([&asked] { ++asked; });
    SettingsClaim stranger(path("lanyx.Ini"));
    const auto [child, carrier] = takeAsStranger(stranger, false);
    ASSERT_GT(child, 0);
    char outcome = 0;
    ASSERT_EQ(read(carrier, &outcome, 1), 1);
    waitpid(child, nullptr, 0);
    close(carrier);
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(outcome, static_cast<char>(Outcome::Unavailable));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(holder.held());
}

} // namespace
