#include "settings/profile.h"

#include "support/fake_services.h"
#include "support/one_key_file.h"
#include "support/other_user.h"
#include "support/runtime_folder_env.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lock files in folder.
std::vector<std::string> lockFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".lock")
            files.push_back(entry.path().string());
    return files;
}

// Another writer that hangs holds the write lock of the program folder: a
// write waits a moment for it, then is refused, writing nothing; once the
// other lets go, writes land again. The lock of the other writer is taken
// through an open file of its own, as another process's would be.
TEST(WriteLock, AWriteWaitsForAnotherWriterAMomentAtMost) {
    for (const bool runtimeFolder : {true, false}) {
        SCOPED_TRACE(runtimeFolder ? "with a runtime folder" : "without a runtime folder");
        const RuntimeFolderEnv env(runtimeFolder);
        if (!env.ready())
            GTEST_SKIP() << "needs root to make or hide the user's runtime folder";
        FakeServices fake;
        fake.writeSettings(fileWithKeyK("1"));
        writeKeyK(fake, "2");
        // The lock file, open to this user alone, lies in the runtime folder;
        // without one there is none.
        const std::vector<std::string> lockFiles = lockFilesIn(env.path());
        ASSERT_EQ(lockFiles.size(), runtimeFolder ? 1u : 0u);
        if (runtimeFolder) {
            EXPECT_EQ(fs::status(lockFiles[0]).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
        }

        const int other = open(runtimeFolder ? lockFiles[0].c_str() : fake.programDir().c_str(),
                               O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(flock(other, LOCK_EX), 0);
        EXPECT_THROW(writeKeyK(fake, "3"), settings::WriteRefused);
        EXPECT_EQ(fake.settingsText(), fileWithKeyK("2"));
        close(other);

        writeKeyK(fake, "4");
        EXPECT_EQ(fake.settingsText(), fileWithKeyK("4"));
    }
}

// Another user who can read the program folder locks it, as anyone may
// lock what they can open. With a private runtime folder the bar's writes
// do not even see that lock; without one they wait a moment and are
// refused: the window is never frozen.
TEST(WriteLock, AnotherUserHoldsUpNoWrite) {
    const auto other = otherUser();
    if (!other)
        GTEST_SKIP() << "needs root and the user lanyxother (the fixture other_user makes it)";
    for (const bool runtimeFolder : {true, false}) {
        SCOPED_TRACE(runtimeFolder ? "with a runtime folder" : "without a runtime folder");
        const RuntimeFolderEnv env(runtimeFolder);
        if (!env.ready())
            GTEST_SKIP() << "needs root to make or hide the user's runtime folder";
        FakeServices fake;
        fake.writeSettings(fileWithKeyK("1"));
        ASSERT_EQ(chmod(fake.programDir().c_str(), 0755), 0);
        OtherUserProcess holder(*other, [&] {
            const int folder = open(fake.programDir().c_str(), O_RDONLY | O_DIRECTORY);
            const int file = open(fake.settingsFile().c_str(), O_RDONLY);
            return folder >= 0 && flock(folder, LOCK_SH) == 0 && file >= 0 &&
                   flock(file, LOCK_SH) == 0;
        });
        ASSERT_TRUE(holder.ready());

        if (runtimeFolder) {
            writeKeyK(fake, "2");
            EXPECT_EQ(fake.settingsText(), fileWithKeyK("2"));
        } else {
            EXPECT_THROW(writeKeyK(fake, "2"), settings::WriteRefused);
            EXPECT_EQ(fake.settingsText(), fileWithKeyK("1"));
        }
    }
}

// Lines of text that have "=".
int keysIn(const std::string& text) {
    std::istringstream lines(text);
    int keys = 0;
    for (std::string line; std::getline(lines, line);)
        keys += line.find('=') != std::string::npos ? 1 : 0;
    return keys;
}

// Writers of one user whose environments name the session's runtime
// folder, none (a shell after su, a console, a cron job) or another one,
// write at once, each keys of its own. Each write lands over the file as it
// is then, so a write made beside another under a different lock would
// take the other's away. All take one lock: every key is there.
TEST(WriteLock, WritersOfEveryEnvironmentLoseNoWrite) {
    constexpr int writesEach = 200;
    for (const bool runtimeFolder : {true, false}) {
        SCOPED_TRACE(runtimeFolder ? "with a runtime folder" : "without a runtime folder");
        const RuntimeFolderEnv env(runtimeFolder);
        if (!env.ready())
            GTEST_SKIP() << "needs root to make or hide the user's runtime folder";
        const QTemporaryDir another;
        const std::optional<std::string> runtimeDirs[] = {env.path(), std::nullopt,
                                                          another.path().toStdString()};
        FakeServices fake;
        fake.writeSettings(fileWithKeyK("1"));
        std::vector<pid_t> writers;
        for (int writer = 0; writer < 3; ++writer) {
            const pid_t child = fork();
            if (child == 0) {
                if (const auto& folder = runtimeDirs[writer])
                    setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
                else
                    unsetenv("XDG_RUNTIME_DIR");
                int refused = 0;
                std::string section = "W";
                section += std::to_string(writer);
                for (int i = 0; i < writesEach; ++i) {
                    settings::Changes changes;
                    std::string key = "k";
                    key += std::to_string(i);
                    changes.set(section, key, "1");
                    try {
                        settings::commit(fake.settingsFile(), changes);
                    } catch (const settings::WriteRefused&) {
                        ++refused;
                    }
                }
                _exit(refused == 0 ? 0 : 1);
            }
            ASSERT_GT(child, 0);
            writers.push_back(child);
        }
        for (const pid_t writer : writers) {
            int status = -1;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was refused";
        }
        EXPECT_EQ(keysIn(fake.settingsText()), 1 + 3 * writesEach);
    }
}

} // namespace
