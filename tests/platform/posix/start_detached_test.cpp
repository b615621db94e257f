#include "platform/posix/start_detached.h"
#include "support/file_bytes.h"
#include "support/zero_separated.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const std::string& text, QFile::Permissions permissions) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
    QFile::setPermissions(path, permissions);
}

// Waits for a file that a started program writes; the wait ends long before
// any test run would, and then the expectations fail on the empty text.
std::string waitForFile(const QString& path) {
    for (int i = 0; i < 1000 && !QFile::exists(path); ++i)
        QThread::msleep(10);
    return fileBytes(path.toStdString());
}

constexpr auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A script that writes its working directory, its process id and its
// arguments, each ended by a zero byte, and then stays running.
QString recordingScript(const QTemporaryDir& dir) {
    const QString script = dir.filePath("record");
    writeFile(script,
              "#!/bin/sh\n"
              "out=\"$(dirname \"$0\")/out\"\n"
              "{ printf '%s\\0' \"$(pwd -P)\" \"$$\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; "
              "done; } > \"$out.tmp\"\n"
              "mv \"$out.tmp\" \"$out\"\n"
              "exec sleep 60\n",
              executable);
    return script;
}

// Whether the process has ended and been reaped: a zombie keeps its entry
// in /proc until its parent collects it.
bool goneWithin10Seconds(pid_t pid) {
    const QString entry = QStringLiteral("/proc/%1").arg(pid);
    for (int i = 0; i < 1000 && QFile::exists(entry); ++i)
        QThread::msleep(10);
    return !QFile::exists(entry);
}

// Runs work with dir as the current directory.
template <typename Work> void inDirectory(const QString& dir, Work&& work) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir));
    work();
    QDir::setCurrent(before);
}

TEST(StartDetached, StartsAnIndependentProcessWithExactlyItsArguments) {
    QTemporaryDir dir;
    QTemporaryDir workDir;
    const QString script = recordingScript(dir);
    const std::vector<std::string> arguments{"a b", "", "$HOME", "*", "`id`", "; echo x", "Grüße"};

    inDirectory(workDir.path(), [&] {
        EXPECT_EQ(platform::startDetached(script.toStdString(), arguments), std::nullopt);
    });

    const auto record = zeroSeparated(waitForFile(dir.filePath("out")));
    ASSERT_EQ(record.size(), arguments.size() + 2);
    EXPECT_EQ(record[0], QDir(workDir.path()).canonicalPath().toStdString());
    EXPECT_EQ(std::vector<std::string>(record.begin() + 2, record.end()), arguments);

    // Still running, not waited for, in a session of its own; reaped once
    // it ends.
    const pid_t pid = std::stoi(record[1]);
    EXPECT_EQ(::kill(pid, 0), 0);
    EXPECT_NE(::getsid(pid), ::getsid(0));
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(goneWithin10Seconds(pid));
}

// The entries of a folder of /proc/self, such as task (our threads).
int countOf(const char* folder) {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/") + QLatin1String(folder))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                                .size());
}

// The parent process of pid, as the kernel has it.
pid_t parentOf(pid_t pid) {
    std::istringstream status(fileBytes("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("PPid:", 0) == 0)
            return std::stoi(line.substr(5));
    return 0;
}

TEST(StartDetached, LeavesNothingOfOursToWaitForTheProgram) {
    QTemporaryDir dir;
    const QString script = recordingScript(dir);
    const int threads = countOf("task");
    const int files = countOf("fd");

    EXPECT_EQ(platform::startDetached(script.toStdString(), {}), std::nullopt);

    // No thread, no descriptor, and no child: the running program is not
    // ours to collect.
    EXPECT_EQ(countOf("task"), threads);
    EXPECT_EQ(countOf("fd"), files);
    const pid_t child = ::waitpid(-1, nullptr, WNOHANG);
    const int error = errno;
    EXPECT_EQ(child, -1);
    EXPECT_EQ(error, ECHILD);
    const auto record = zeroSeparated(waitForFile(dir.filePath("out")));
    ASSERT_GE(record.size(), 2u);
    const pid_t pid = std::stoi(record[1]);
    EXPECT_NE(parentOf(pid), ::getpid());
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(goneWithin10Seconds(pid));
}

TEST(StartDetached, HandsOnNoneOfOurOpenFiles) {
    QTemporaryDir dir;
    const QString script = dir.filePath("check");
    writeFile(script,
              "#!/bin/sh\n"
              "if [ -e /proc/$$/fd/123 ]; then state=open; else state=closed; fi\n"
              "echo $state > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"\n",
              executable);
    // A descriptor that nobody marked close-on-exec.
    const int file = ::open(script.toUtf8().constData(), O_RDONLY);
    ASSERT_EQ(::dup2(file, 123), 123);
    ::close(file);

    const QString out = dir.filePath("out");
    EXPECT_EQ(platform::startDetached(script.toStdString(), {out.toStdString()}), std::nullopt);
    ::close(123);
    EXPECT_EQ(waitForFile(out), "closed\n");
}

TEST(StartDetached, HandsTheProgramTheEnvironmentGiven) {
    QTemporaryDir dir;
    const QString script = dir.filePath("check");
    writeFile(script,
              "#!/bin/sh\n"
              "printf '%s|%s\\n' \"$GIVEN\" \"${HOME-unset}\" > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"\n",
              executable);
    const QString out = dir.filePath("out");
    EXPECT_EQ(platform::startDetachedWith({"GIVEN=only this", "PATH=/usr/bin:/bin"},
                                          script.toStdString(), {out.toStdString()}),
              std::nullopt);
    EXPECT_EQ(waitForFile(out), "only this|unset\n");
}

struct FailureCase {
    const char* name;
    std::string content; // nothing written when empty
    QFile::Permissions permissions;
    const char* reason;
};

class StartDetachedFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartDetachedFailure, GivesTheReason) {
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    if (!c.content.empty())
        writeFile(program, c.content, c.permissions);

    EXPECT_EQ(platform::startDetached(program.toStdString(), {"x"}), std::string(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StartDetachedFailure,
    testing::Values(FailureCase{"Missing", "", {}, "Die Datei wurde nicht gefunden"},
                    FailureCase{"NotExecutable", "#!/bin/sh\n", QFile::ReadOwner,
                                "Der Zugriff wurde verweigert"},
                    // Without a "#!" line a shell would run it itself; we
                    // never hand anything to a shell.
                    FailureCase{"NoInterpreterLine", "touch started\n", executable,
                                "Die Datei ist kein ausführbares Programm"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
