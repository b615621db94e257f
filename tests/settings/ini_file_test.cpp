#include "settings/ini_file.h"

#include "platform/services.h"
#include "settings/colors.h"
#include "settings/entry.h"
#include "support/fake_services.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace fs = std::filesystem;

namespace {

const Key TextA{u"A"_s, u"Text"_s};

std::string refusal(const std::string& path) {
    return "In " + path + " kann nicht geschrieben werden";
}

// A file as Windows writes it and people edit it: CRLF and LF, names in
// other case, blanks and tabs around "=", quotes, comments, a duplicate key
// and section, a key before any section, Windows-1252 umlauts.
TEST(IniFileRead, ReadsAFileWrittenOnWindows) {
    FakeServices fake;
    fake.writeSettings(fileBytes(LANYX_TEST_DATA "/windows_written.ini"));
    const IniFile ini(fake.settingsFile());

    EXPECT_EQ(ini.readInteger(settings::keys::entryCount, 0), 3);
    EXPECT_EQ(ini.readText(settings::keys::entryText(1), MissingValue), u"Über uns"_s);
    EXPECT_EQ(ini.readText(settings::keys::entryLink(1), MissingValue),
              u"C:\\Programme\\Editor\\editor.exe /n"_s);
    EXPECT_EQ(ini.readInteger(settings::keys::entryColor(1), buttonFaceColor), 255);
    EXPECT_EQ(ini.readInteger({u"Button_1"_s, u"Extra"_s}, -1), -1);
    EXPECT_EQ(ini.readText(settings::keys::entryText(2), MissingValue), u"Grüße"_s);
    EXPECT_EQ(ini.readText(settings::keys::entryLink(2), MissingValue), QString());
    EXPECT_EQ(ini.readInteger(settings::keys::entryColor(2), noColor), noColor);
    EXPECT_EQ(ini.readText(settings::keys::entryText(3), MissingValue), MissingValue);
    EXPECT_EQ(ini.readInteger(settings::keys::barWidth, 150), 120);
    EXPECT_FALSE(ini.readFlag(settings::keys::xpLook, true));
    EXPECT_TRUE(ini.readFlag(settings::keys::rememberPosition, false));
}

// One access reads one version of the file; the next access sees what
// another program wrote in between, even at once and with the same size.
TEST(IniFileRead, AChangeByAnotherProgramShowsAtTheNextAccess) {
    FakeServices fake;
    fake.writeSettings("[A]\r\nText=alt\r\n");
    EXPECT_EQ(IniFile(fake.settingsFile()).readText(TextA, QString()), u"alt"_s);
    writeFileBytes(fake.settingsFile(), "[A]\r\nText=neu\r\n");
    EXPECT_EQ(IniFile(fake.settingsFile()).readText(TextA, QString()), u"neu"_s);
}

TEST(IniFileRead, IntegersAndFlagsFallBackAsTheirReaderSays) {
    FakeServices fake;
    fake.writeSettings("[A]\r\nhex= 0x1F \r\nquoted=\"  31\"\r\nword=true\r\nempty=\r\n"
                       "two=2\r\nminus=-1\r\nzero=0\r\n");
    const IniFile ini(fake.settingsFile());
    const struct {
        const char* key;
        std::int32_t integer;
        bool flagWhenYes;
        bool flagWhenNo;
    } cases[] = {
        {"hex", 31, true, true},    {"quoted", 31, true, true},   {"word", -5, true, false},
        {"empty", -5, true, false}, {"missing", -5, true, false}, {"two", 2, true, true},
        {"minus", -1, true, true},  {"zero", 0, false, false},
    };
    for (const auto& c : cases) {
        const Key key{u"A"_s, QString::fromLatin1(c.key)};
        EXPECT_EQ(ini.readInteger(key, -5), c.integer) << c.key;
        EXPECT_EQ(ini.readFlag(key, true), c.flagWhenYes) << c.key;
        EXPECT_EQ(ini.readFlag(key, false), c.flagWhenNo) << c.key;
    }
}

TEST(IniFileRead, ALongValueReadsAsItsFirst2047Characters) {
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const struct {
        const char* name;
        QString unit;
    } cases[] = {{"ascii", u"abcdefghij"_s}, {"umlauts", u"äöüß"_s}, {"astral", clef + u"x"_s}};
    for (const auto& c : cases) {
        FakeServices fake;
        QString value;
        while (value.toUcs4().size() < 3000)
            value += c.unit;
        {
            IniFile ini(fake.settingsFile());
            ini.writeText(TextA, value);
            ini.commit();
        }
        const QList<uint> codePoints = value.toUcs4();
        const QString expected =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), 2047);
        EXPECT_EQ(IniFile(fake.settingsFile()).readText(TextA, QString()), expected) << c.name;
    }
}

TEST(IniFileWrite, TextsRoundTripAsUtf8) {
    FakeServices fake;
    const QString text = u"Grüße – Übersicht für 5 €"_s;
    {
        IniFile ini(fake.settingsFile());
        ini.writeText(TextA, text);
        ini.writeText({u"A"_s, u"Leer"_s}, QString());
        ini.commit();
    }
    const IniFile ini(fake.settingsFile());
    EXPECT_EQ(ini.readText(TextA, QString()), text);
    EXPECT_EQ(ini.readText({u"A"_s, u"Leer"_s}, MissingValue), QString());
    EXPECT_NE(fake.settingsText().find("Text=" + text.toStdString() + "\r\n"), std::string::npos);
}

TEST(IniFileWrite, IntegersAndFlagsAreWrittenInDecimal) {
    FakeServices fake;
    {
        IniFile ini(fake.settingsFile());
        ini.writeInteger({u"A"_s, u"face"_s}, buttonFaceColor);
        ini.writeInteger({u"A"_s, u"none"_s}, noColor);
        ini.writeFlag({u"A"_s, u"yes"_s}, true);
        ini.writeFlag({u"A"_s, u"no"_s}, false);
        ini.commit();
    }
    EXPECT_EQ(fake.settingsText(), "[A]\r\nface=-16777201\r\nnone=536870911\r\nyes=1\r\nno=0\r\n");
    EXPECT_EQ(IniFile(fake.settingsFile()).readInteger({u"A"_s, u"face"_s}, 0),
              static_cast<std::int32_t>(0xFF00000F));
}

// The writes of adding two shortcuts, a separator and a column break, then
// closing the options window with the bar at 812, 140, each operation one
// access as the windows make them.
struct RefusalCase {
    const char* name;
    // Prepares the refusal; returns the settings path to write.
    std::function<std::string(FakeServices&)> prepare;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedWrite : public testing::TestWithParam<RefusalCase> {};

// Each refusal holds for root too. Whatever was at the path stays byte for
// byte as it was.
TEST_P(RefusedWrite, RaisesTheErrorAndLeavesTheFile) {
    FakeServices fake;
    const std::string path = GetParam().prepare(fake);
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(fake.programDir()))
        if (entry.is_regular_file())
            before[entry.path()] = fileBytes(entry.path());

    try {
        IniFile ini(path);
        ini.writeText(TextA, u"neu"_s);
        FAIL() << "the write was not refused";
    } catch (const SettingsWriteError& error) {
        EXPECT_EQ(error.what(), refusal(path));
    }

    std::map<std::string, std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(fake.programDir()))
        if (entry.is_regular_file())
            after[entry.path()] = fileBytes(entry.path());
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWrite,
    testing::Values(RefusalCase{"FileWithoutWriteBit",
                                [](FakeServices& fake) {
                                    fake.writeSettings("[A]\r\nText=alt\r\n");
                                    chmod(fake.settingsFile().c_str(), 0444);
                                    return fake.settingsFile();
                                }},
                    RefusalCase{"FolderBelowARegularFile",
                                [](FakeServices& fake) {
                                    const std::string file = fake.programDir() + "/programm";
                                    writeFileBytes(file, "kein Ordner");
                                    return file + "/lanyx.Ini";
                                }},
                    RefusalCase{"PathIsAFolder",
                                [](FakeServices& fake) {
                                    fs::create_directory(fake.settingsFile());
                                    writeFileBytes(fake.settingsFile() + "/inhalt", "bleibt");
                                    return fake.settingsFile();
                                }},
                    RefusalCase{
                        "FolderIsMissing",
                        [](FakeServices& fake) { return fake.programDir() + "/fehlt/lanyx.Ini"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder that the user may not write; root may write any folder, so the
// write runs as an unprivileged user when the test runs as root.
TEST(RefusedWriteToFolder, RaisesTheErrorAndLeavesTheFile) {
    FakeServices fake;
    fake.writeSettings("[A]\r\nText=alt\r\n");
    ASSERT_EQ(chmod(fake.settingsFile().c_str(), 0666), 0);
    ASSERT_EQ(chmod(fake.programDir().c_str(), 0555), 0);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        try {
            IniFile ini(fake.settingsFile());
            ini.writeText(TextA, u"neu"_s);
        } catch (const SettingsWriteError& error) {
            _exit(error.what() == refusal(fake.settingsFile()) ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(fake.programDir().c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: wrong message, 3: no user switch";
    EXPECT_EQ(fake.settingsText(), "[A]\r\nText=alt\r\n");
}

// The writes of an access land together at its commit; until then the
// access reads its own writes and the file stays as it was.
TEST(IniFileAccess, WritesLandTogetherAtTheCommit) {
    FakeServices fake;
    const std::string before = "[A]\r\nText=alt\r\nLink=bleibt\r\n";
    fake.writeSettings(before);
    IniFile ini(fake.settingsFile());
    ini.writeText(TextA, u"neu"_s);
    ini.writeText({u"B"_s, u"Link"_s}, u" \"x.exe\" "_s);
    ini.writeText({u"a"_s, u"TEXT"_s}, u"neuer"_s);

    EXPECT_EQ(ini.readText(TextA, QString()), u"neuer"_s);
    EXPECT_EQ(ini.readText({u"b"_s, u"LINK"_s}, QString()), u" \"x.exe\" "_s);
    EXPECT_EQ(ini.readText({u"A"_s, u"Link"_s}, QString()), u"bleibt"_s);
    EXPECT_EQ(ini.readText({u"B"_s, u"Text"_s}, MissingValue), MissingValue);
    EXPECT_EQ(fake.settingsText(), before);
    EXPECT_EQ(IniFile(fake.settingsFile()).readText(TextA, QString()), u"alt"_s);

    ini.commit();
    EXPECT_EQ(fake.settingsText(),
              "[A]\r\nText=neuer\r\nLink=bleibt\r\n[B]\r\nLink=\" \"x.exe\" \"\r\n");
}

// An access left by an error before its commit writes nothing.
TEST(IniFileAccess, LeftByAnErrorWritesNothing) {
    FakeServices fake;
    const std::string before = "[A]\r\nText=alt\r\n";
    fake.writeSettings(before);
    try {
        IniFile ini(fake.settingsFile());
        ini.writeText(TextA, u"neu"_s);
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(fake.settingsText(), before);
    EXPECT_EQ(IniFile(fake.settingsFile()).readText(TextA, QString()), u"alt"_s);
}

// Another write lands between an access's first look and its commit, made
// by another instance or saved by an editor as a new file. An access that
// has read may have written from what it read: it lands nothing, so that
// it can be made anew. One that only writes lands over the other write.
TEST(IniFileAccess, AnAccessThatReadLandsOnlyOnTheFileItRead) {
    const std::string before = "[A]\r\nText=alt\r\n";
    const std::string other = "[A]\r\nText=anderer\r\n";
    const struct {
        const char* name;
        bool reads;
        bool byEditor;
        std::string after;
    } cases[] = {
        {"read, another instance", true, false, other},
        {"read, an editor", true, true, other},
        {"only written, another instance", false, false, other + "Link=meins\r\n"},
        {"only written, an editor", false, true, other + "Link=meins\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.writeSettings(before);
        IniFile ini(fake.settingsFile());
        if (c.reads) {
            EXPECT_EQ(ini.readText(TextA, QString()), u"alt"_s);
        }
        ini.writeText({u"A"_s, u"Link"_s}, u"meins"_s);
        if (c.byEditor) {
            std::ofstream(fake.settingsFile() + ".neu", std::ios::binary) << other;
            fs::rename(fake.settingsFile() + ".neu", fake.settingsFile());
        } else {
            IniFile instance(fake.settingsFile());
            instance.writeText(TextA, u"anderer"_s);
            instance.commit();
        }

        if (c.reads) {
            EXPECT_THROW(ini.commit(), SettingsChangedError);
        } else {
            ini.commit();
        }
        EXPECT_EQ(fake.settingsText(), c.after);
    }
}

// A commit that the file refuses after the access's writes were taken
// raises the error and writes nothing of the access.
TEST(RefusedCommit, RaisesTheErrorAndWritesNothing) {
    const struct {
        const char* name;
        std::function<void(const FakeServices&)> refuse;
        bool diskFull;
    } cases[] = {
        {"made read-only",
         [](const FakeServices& fake) { chmod(fake.settingsFile().c_str(), 0444); }, false},
        {"disk full", [](const FakeServices&) {}, true},
    };
    const std::string before = "[A]\r\nText=alt\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.writeSettings(before);
        IniFile ini(fake.settingsFile());
        ini.writeText(TextA, u"erster"_s);
        ini.writeText({u"A"_s, u"Link"_s}, u"zweiter"_s);
        c.refuse(fake);
        {
            std::optional<FileSizeLimit> limit;
            if (c.diskFull)
                limit.emplace(before.size() + 5);
            try {
                ini.commit();
                ADD_FAILURE() << "the commit was not refused";
            } catch (const SettingsWriteError& error) {
                EXPECT_EQ(error.what(), refusal(fake.settingsFile()));
            }
        }
        EXPECT_EQ(fake.settingsText(), before);
        EXPECT_EQ(IniFile(fake.settingsFile()).readText(TextA, QString()), u"alt"_s);
        EXPECT_EQ(std::distance(fs::directory_iterator(fake.programDir()), {}), 1);
    }
}

} // namespace
