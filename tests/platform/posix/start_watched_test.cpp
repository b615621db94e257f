/*
 * Small shell scripts run through startWatched to show that it returns while the program still
 * runs and reports a failed end once. Script and test keep step through two files: the script
 * writes its process id to the first, then loops until the test creates the second. The test waits
 * by running Qt's event loop, which is where the end is noticed. A program that cannot be started
 * gives a reason as the return value and no report.
 */
#include "platform/posix/start_watched.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The number of descriptors we hold.
int openFiles() {
    // Listing the folder opens a descriptor too, so the counts are of use only when compared with
    // each other.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                                .size());
}

struct EndCase {
    const char* name;
    const char* end;
    // Expected calls of the callback: a non-zero status and a death by signal both count as one.
    int failures;
};

class StartWatched : public testing::TestWithParam<EndCase> {};

// The script waits for a file that the test writes only once startWatched
// has returned, so the start cannot have waited for its end.
TEST_P(StartWatched, ReportsAFailedEndFromTheEventLoop) {
    const EndCase& c = GetParam();
    QTemporaryDir dir;
    const QString script = dir.filePath("opener");
    const QString release = dir.filePath("release");
    const QString pidFile = dir.filePath("pid");
    // The id is written under another name and then moved, so the test cannot read a file that is
    // still empty.
    std::ofstream(script.toStdString()) << "#!/bin/sh\n"
                                           "echo $$ > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"\n"
                                           "while [ ! -e \"$2\" ]; do sleep 0.01; done\n"
                                        << c.end << "\n";
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int files = openFiles();

    int failures = 0;
    EXPECT_EQ(platform::startWatched(script.toStdString(),
                                     {pidFile.toStdString(), release.toStdString()},
                                     [&failures] { ++failures; }),
              std::nullopt);
    // Without an id the wait below would look for /proc/0, find nothing and pass at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 10000));
    int pid = 0;
    std::ifstream(pidFile.toStdString()) >> pid;
    EXPECT_EQ(failures, 0);

    std::ofstream(release.toStdString()) << "";
    // Our child keeps its entry in /proc until we collect it.
    const QString entry = QStringLiteral("/proc/%1").arg(pid);
    // The count is read right after this wait, so the callback must have run by the time the
    // process is seen to be collected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(entry); }, 10000));
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(openFiles(), files);
}

INSTANTIATE_TEST_SUITE_P(Ends, StartWatched,
                         testing::Values(EndCase{"Success", "exit 0", 0},
                                         EndCase{"FailureStatus", "exit 4", 1},
                                         EndCase{"Killed", "kill -KILL $$", 1}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             return info.param.name;
                         });

TEST(StartWatchedMissing, GivesTheReasonAndNeverReportsAnEnd) {
    QTemporaryDir dir;
    int failures = 0;
    EXPECT_EQ(platform::startWatched(dir.filePath("none").toStdString(), {}, [&] { ++failures; }),
              "Die Datei wurde nicht gefunden");
    EXPECT_EQ(failures, 0);
}

} // namespace
