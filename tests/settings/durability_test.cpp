#include "settings/ini_file.h"

#include "settings/profile.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const std::string Seed = "; Lanyx\r\n[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=\xDC"
                         "ber\r\nLink=C:\\x.exe\nColor=255\r\n";

// The file after the first `accesses` accesses of writeForever, each of
// which writes ki=i and Count=i in the section Loop after the seed.
std::string fileAfter(int accesses) {
    if (accesses == 0)
        return Seed;
    std::string bytes = Seed + "[Loop]\r\nk1=1\r\nCount=" + std::to_string(accesses) + "\r\n";
    for (int k = 2; k <= accesses; ++k) {
        const std::string number = std::to_string(k);
        bytes += 'k' + number + '=' + number + "\r\n";
    }
    return bytes;
}

// Makes accesses of two writes each until killed, reporting every finished
// access with a byte on progress.
[[noreturn]] void writeForever(const std::string& path, int progress) {
    for (int i = 1; i < 100000; ++i) {
        IniFile ini(path);
        ini.writeText({u"Loop"_s, u"k"_s + QString::number(i)}, QString::number(i));
        ini.writeText({u"Loop"_s, u"Count"_s}, QString::number(i));
        ini.commit();
        std::ignore = ::write(progress, "a", 1);
    }
    _exit(0);
}

// Killing the writer at any moment leaves the file as it was after its last
// finished access, or after the one in progress: never torn, empty, short,
// or with one write of an access and not the other.
TEST(Durability, AKilledWriterLeavesAWholeFile) {
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    for (int round = 0; round < 40; ++round) {
        FakeServices fake;
        fake.writeSettings(Seed);
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(progress[0]);
            writeForever(fake.settingsFile(), progress[1]);
        }
        close(progress[1]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        int finished = 0;
        char buffer[4096];
        for (ssize_t n; (n = ::read(progress[0], buffer, sizeof buffer)) > 0;)
            finished += static_cast<int>(n);
        close(progress[0]);

        const std::string bytes = fake.settingsText();
        const bool asAfterLastAccess = bytes == fileAfter(finished);
        const bool asAfterAccessInProgress = bytes == fileAfter(finished + 1);
        ASSERT_TRUE(asAfterLastAccess || asAfterAccessInProgress)
            << "seed " << seed << ", round " << round << ", " << finished
            << " accesses finished, file:\n"
            << bytes;

        // A leftover of the killed access must not stand in the way.
        IniFile after(fake.settingsFile());
        after.writeText({u"Danach"_s, u"ok"_s}, u"1"_s);
        after.commit();
        EXPECT_EQ(fake.settingsText(), bytes + "[Danach]\r\nok=1\r\n");
    }
}

// Two instances writing different keys of one file at the same time, an
// access per key: each access must build on the other's, so no key is lost.
TEST(Durability, TwoWritersAtOnceLoseNothing) {
    FakeServices fake;
    fake.writeSettings("[Shared]\r\nstart=1\r\n");
    constexpr int KeysPerWriter = 300;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = fork();
        ASSERT_NE(children[writer], -1);
        if (children[writer] == 0) {
            close(go[1]);
            char c;
            std::ignore = ::read(go[0], &c, 1);
            try {
                for (int i = 0; i < KeysPerWriter; ++i) {
                    IniFile ini(fake.settingsFile());
                    ini.writeText({u"Shared"_s, QStringLiteral("w%1_%2").arg(writer).arg(i)},
                                  QString::number(i));
                    ini.commit();
                }
            } catch (const SettingsWriteError&) {
                _exit(1);
            }
            _exit(0);
        }
    }
    close(go[0]);
    close(go[1]);
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const IniFile ini(fake.settingsFile());
    EXPECT_EQ(ini.readText({u"Shared"_s, u"start"_s}, QString()), u"1"_s);
    int lost = 0;
    for (int writer = 0; writer < 2; ++writer)
        for (int i = 0; i < KeysPerWriter; ++i)
            if (ini.readInteger({u"Shared"_s, QStringLiteral("w%1_%2").arg(writer).arg(i)}, -1) !=
                i)
                ++lost;
    EXPECT_EQ(lost, 0);
}

} // namespace
