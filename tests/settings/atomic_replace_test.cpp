#include "settings/profile.h"

#include "support/fake_services.h"
#include "support/file_bytes.h"
#include "support/one_key_file.h"
#include "support/other_user.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What lies at a name in the folder: its kind, and a plain file's bytes.
std::string whatIsAt(const std::string& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status))
        return "link to " + fs::read_symlink(path).string();
    if (fs::is_directory(status))
        return "folder";
    if (fs::is_regular_file(status))
        return "file " + fileBytes(path);
    return "nothing";
}

// The settings file lies in a folder that everyone may write and no one
// may clean of others' files (a shared folder, as /tmp), reached through a
// link at its place beside the program. Another user puts something at the
// name of the new file that an earlier version of the replace used; the
// write lands all the same, and leaves the other's thing as it was. In the
// user's own folder, a folder of that name stops nothing either.
TEST(AtomicReplace, NothingMadeBeforehandAtANewFilesNameStopsAWrite) {
    const auto other = otherUser();
    if (!other)
        GTEST_SKIP() << "needs root and the user lanyxother (the fixture other_user makes it)";
    const struct {
        const char* name;
        bool inSharedFolder;
        std::function<int(const std::string& at, const std::string& bait)> make;
    } cases[] = {
        {"another user's file in a shared folder", true,
         [](const std::string& at, const std::string&) {
             const int fd = open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
             return fd >= 0 && ::write(fd, "fremd", 5) == 5 && close(fd) == 0 ? 0 : 1;
         }},
        {"another user's link in a shared folder", true,
         [](const std::string& at, const std::string& bait) {
             return symlink(bait.c_str(), at.c_str()) == 0 ? 0 : 1;
         }},
        {"another user's folder in a shared folder", true,
         [](const std::string& at, const std::string&) {
             return mkdir(at.c_str(), 0777) == 0 ? 0 : 1;
         }},
        {"a folder in the user's own folder", false,
         [](const std::string& at, const std::string&) {
             return mkdir(at.c_str(), 0700) == 0 ? 0 : 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        QTemporaryDir dir;
        ASSERT_EQ(chmod(dir.path().toUtf8().constData(), 0755), 0);
        const std::string shared = dir.path().toStdString() + "/shared";
        ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
        const std::string bait = dir.path().toStdString() + "/bait";
        std::ofstream(bait) << "unberührt";
        std::string settings = fake.settingsFile();
        if (c.inSharedFolder) {
            settings = shared + "/lanyx.Ini";
            fs::create_symlink(settings, fake.settingsFile());
        }
        fake.writeSettings(fileWithKeyK("1"));
        const std::string at = settings + ".tmp";
        ASSERT_EQ(c.inSharedFolder ? runAsOtherUser(*other, [&] { return c.make(at, bait); })
                                   : c.make(at, bait),
                  0);
        const std::string before = whatIsAt(at);

        writeKeyK(fake, "2");
        EXPECT_EQ(fileBytes(settings), fileWithKeyK("2"));
        EXPECT_EQ(whatIsAt(at), before);
        EXPECT_EQ(fileBytes(bait), "unberührt");
        EXPECT_TRUE(fs::is_symlink(fake.settingsFile()) == c.inSharedFolder);
    }
}

// A writer that ends between making its new file and putting it in place
// leaves that file. The next write removes it; what is not this user's own
// plain file stays.
TEST(AtomicReplace, AWriteRemovesTheNewFilesThatEndedWritersLeft) {
    const auto other = otherUser();
    if (!other)
        GTEST_SKIP() << "needs root and the user lanyxother (the fixture other_user makes it)";
    FakeServices fake;
    QTemporaryDir dir;
    ASSERT_EQ(chmod(dir.path().toUtf8().constData(), 0755), 0);
    const std::string shared = dir.path().toStdString() + "/shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string settings = shared + "/lanyx.Ini";
    fs::create_symlink(settings, fake.settingsFile());
    fake.writeSettings(fileWithKeyK("1"));
    const struct {
        const char* name;
        bool ours;
        bool folder;
        bool removed;
    } leftovers[] = {
        {"lanyx.Ini.tmp-a1B2c3D4e5F6", true, false, true},
        {"lanyx.Ini.tmp-zzzzzzzzzzzz", true, false, true},
        {"lanyx.Ini.tmp-0therUser000", false, false, false},
        {"lanyx.Ini.tmp-aFolder00000", true, true, false},
        {"other.Ini.tmp-a1B2c3D4e5F6", true, false, false},
    };
    for (const auto& l : leftovers) {
        const std::string path = shared + "/" + l.name;
        const auto make = [&] {
            if (l.folder)
                return mkdir(path.c_str(), 0700);
            std::ofstream(path) << "halb";
            return fs::is_regular_file(path) ? 0 : 1;
        };
        ASSERT_EQ(l.ours ? make() : runAsOtherUser(*other, make), 0) << l.name;
    }

    writeKeyK(fake, "2");
    EXPECT_EQ(fileBytes(settings), fileWithKeyK("2"));
    for (const auto& l : leftovers)
        EXPECT_EQ(fs::exists(fs::symlink_status(shared + "/" + l.name)), !l.removed) << l.name;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(shared))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names.size(), 4u) << "the write left a new file behind";
}

} // namespace
