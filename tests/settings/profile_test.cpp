#include "settings/profile.h"

#include "support/fake_services.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

struct Write {
    std::string section;
    std::string key;
    std::string value;
};

struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nothing: no file yet
    std::vector<Write> writes;
    std::string after;
};

// GoogleTest finds this overload through the argument's type and prints the case name in place of
// a dump of the object.
void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

void writeValue(const std::string& path, const std::string& section, const std::string& key,
                const std::string& value) {
    settings::Changes changes;
    changes.set(section, key, value);
    settings::commit(path, changes);
}

std::optional<std::string> readValue(const std::string& path, const std::string& section = "A",
                                     const std::string& key = "k") {
    const auto text = settings::current(path);
    return std::optional<std::string>(text->value(section, key));
}

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

// Each write in an access of its own, and all of them in one access, give
// the same file.
TEST_P(ProfileWrite, ChangesOnlyTheWrittenValue) {
    for (const bool oneAccess : {false, true}) {
        SCOPED_TRACE(oneAccess ? "one access" : "an access each");
        FakeServices fake;
        const std::string path = fake.settingsFile();
        if (GetParam().before)
            fake.writeSettings(*GetParam().before);
        settings::Changes changes;
        for (const Write& w : GetParam().writes) {
            if (oneAccess)
                changes.set(w.section, w.key, w.value);
            else
                writeValue(path, w.section, w.key, w.value);
        }
        settings::commit(path, changes);
        EXPECT_EQ(fake.settingsText(), GetParam().after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    testing::Values(
        WriteCase{"ReplacesInPlaceKeepingKeyTextAndLineEnds",
                  "; Kopf\r\n[Buttons]\r\n  anzahl = 3 \r\n[Ansicht]\nFBreite=150\nBBreite=50\n",
                  {{"Buttons", "Anzahl", "4"}, {"Ansicht", "FBreite", "50"}},
                  "; Kopf\r\n[Buttons]\r\n  anzahl =4\r\n[Ansicht]\nFBreite=50\nBBreite=50\n"},
        WriteCase{"ReplacesQuotedAndEmptyValues",
                  "[B]\r\nText=\"Alt\"\r\nLink=\r\nColor=1\r\n",
                  {{"B", "Text", "Neu"}, {"B", "Link", "C:\\x.exe /n"}, {"B", "Text", ""}},
                  "[B]\r\nText=\r\nLink=C:\\x.exe /n\r\nColor=1\r\n"},
        WriteCase{"ReplacesTheFirstKeyOfTheFirstSection",
                  "[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\n",
                  {{"A", "K", "9"}},
                  "[A]\r\nk=9\r\nk=2\r\n[a]\r\nk=3\r\n"},
        WriteCase{"AddsAKeyAfterTheLastKeyOfItsSection",
                  "[A]\r\nk=1\r\n; Notiz\r\n\r\n[B]\r\nm=2\r\n",
                  {{"A", "n", "5"}, {"A", "o", "6"}},
                  "[A]\r\nk=1\r\nn=5\r\no=6\r\n; Notiz\r\n\r\n[B]\r\nm=2\r\n"},
        WriteCase{"AddsAKeyToASectionWithoutKeys",
                  "[A]\r\n;k=0\r\n[B]\r\nm=2\r\n",
                  {{"A", "k", "1"}},
                  "[A]\r\nk=1\r\n;k=0\r\n[B]\r\nm=2\r\n"},
        WriteCase{"AddsASectionAtTheEndAfterALineEnd",
                  "[A]\nk=1",
                  {{"B", "m", "2"}, {"A", "n", "3"}},
                  "[A]\nk=1\r\nn=3\r\n[B]\r\nm=2\r\n"},
        WriteCase{"AddsAKeyAfterALastLineWithoutLineEnd",
                  "[A]\r\nk=1",
                  {{"A", "n", "2"}, {"A", "k", "10"}},
                  "[A]\r\nk=10\r\nn=2\r\n"},
        WriteCase{"CreatesTheFile",
                  std::nullopt,
                  {{"Buttons", "Anzahl", "1"}, {"Button_1", "Text", "Editor"}},
                  "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=Editor\r\n"},
        WriteCase{"LeavesAKeyBeforeAnySectionAlone",
                  "k=0\r\n[A]\r\n",
                  {{"A", "k", "1"}},
                  "k=0\r\n[A]\r\nk=1\r\n"},
        WriteCase{"KeepsAByteOrderMark",
                  "\xEF\xBB\xBF[A]\r\nk=1\r\n",
                  {{"a", "k", "2"}},
                  "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        // Every line end that Windows reads as one is one, also where a write
        // finds its place; new lines end in CR LF.
        WriteCase{"FindsItsPlaceInAFileOfCROnly",
                  "[A]\rk=1\r[B]\rm=2",
                  {{"A", "n", "3"}, {"B", "m", "4"}},
                  "[A]\rk=1\rn=3\r\n[B]\rm=4"},
        WriteCase{"ReplacesAValueBeforeCRCRLF",
                  "[Buttons]\r\r\nAnzahl=4\r\r\n",
                  {{"Buttons", "Anzahl", "5"}},
                  "[Buttons]\r\r\nAnzahl=5\r\r\n"},
        WriteCase{"AddsASectionAfterALastLoneCR",
                  "[A]\rk=1\r",
                  {{"B", "m", "2"}},
                  "[A]\rk=1\r[B]\r\nm=2\r\n"},
        WriteCase{"KeepsTheKeysBelowASectionLineWithoutItsBracket",
                  "[A]\r\nk=1\r\n[B\r\nj=2\r\n",
                  {{"A", "j", "3"}, {"B", "j", "4"}},
                  "[A]\r\nk=1\r\n[B\r\nj=3\r\n[B]\r\nj=4\r\n"},
        WriteCase{"GivesAKeyWithoutEqualsItsValue",
                  "[A]\r\n  k  \r\nk=2\r\n",
                  {{"A", "k", "5"}},
                  "[A]\r\n  k  =5\r\nk=2\r\n"},
        WriteCase{"ReplacesAValueWithWhatANulHidesBehindIt",
                  "[A]\r\nk=1\0alt\r\n"s,
                  {{"A", "k", "2"}},
                  "[A]\r\nk=2\r\n"},
        // Values that the reader would give back without their outer blanks
        // or quotes are written in quotes, so that they come back whole.
        WriteCase{"EnclosesInQuotesWhatWouldNotReadBackWhole",
                  std::nullopt,
                  {{"A", "blanks", "  Blanks  "},
                   {"A", "quoted", "\"Zitat\""},
                   {"A", "single", "'x'"},
                   {"A", "tab", "\tx"},
                   {"A", "plain", "a \"b\" c"},
                   {"A", "half", "\"halb"}},
                  "[A]\r\nblanks=\"  Blanks  \"\r\nquoted=\"\"Zitat\"\"\r\nsingle=\"'x'\"\r\n"
                  "tab=\"\tx\"\r\nplain=a \"b\" c\r\nhalf=\"halb\r\n"},
        // A file from Windows takes what its code page holds in the code
        // page, and the rest, or what would read as UTF-8, in UTF-8.
        WriteCase{"KeepsAFileFromWindowsInWindows1252",
                  "[A]\r\nk=B\xFCro\r\n",
                  {{"A", "k",
                    "K\xC3\xBC"
                    "che \xE2\x82\xAC"},
                   {"A", "pl",
                    "\xC5\x81\xC3\xB3"
                    "d\xC5\xBA"},
                   {"A", "utf8", "\xC3\x83\xC2\xBC"}},
                  "[A]\r\nk=K\xFC"
                  "che \x80\r\npl=\xC5\x81\xC3\xB3"
                  "d\xC5\xBA\r\n"
                  "utf8=\xC3\x83\xC2\xBC\r\n"},
        // A file that holds both forms (an older write added UTF-8 to a file
        // from Windows) reads right only in UTF-8 for what is added.
        WriteCase{"WritesAFileThatHoldsBothFormsInUtf8",
                  "[A]\r\nk=B\xFCro\r\nm=K\xC3\xBC"
                  "che\r\n",
                  {{"A", "n", "T\xC3\xBCr"}},
                  "[A]\r\nk=B\xFCro\r\nm=K\xC3\xBC"
                  "che\r\nn=T\xC3\xBCr\r\n"},
        WriteCase{"KeepsAUtf8FileInUtf8",
                  "[A]\r\nk=B\xC3\xBCro\r\n",
                  {{"A", "n",
                    "K\xC3\xBC"
                    "che"}},
                  "[A]\r\nk=B\xC3\xBCro\r\nn=K\xC3\xBC"
                  "che\r\n"},
        WriteCase{"KeepsAUtf16FileInUtf16",
                  "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\x31\0"s,
                  {{"A", "n",
                    "K\xC3\xBC"
                    "che"},
                   {"A", "k", "\xF0\x9F\x98\x80"}},
                  "\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\x3D\xD8\x00\xDE\r\0\n\0"
                  "n\0=\0K\0\xFC\0"
                  "c\0h\0e\0\r\0\n\0"s},
        WriteCase{"KeepsABigEndianUtf16FileInUtf16",
                  "\xFE\xFF\0[\0A\0]\0\r"s,
                  {{"A", "k", "\xC3\x9C"}},
                  "\xFE\xFF\0[\0A\0]\0\r\0k\0=\0\xDC\0\r\0\n"s},
        // A link typed with line breaks must not become keys of its own.
        WriteCase{"WritesLineBreaksAsBlanks",
                  "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nLink=x\r\n",
                  {{"Button_1", "Link", "x\r\n[Buttons]\r\nAnzahl=999\nx"}},
                  "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nLink=x  [Buttons]  Anzahl=999 x\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChangeCase {
    const char* name;
    bool writtenHere; // the first value came from this process's own write
    // Runs between the two reads and alters the file without going through profile::commit.
    std::function<void(const std::string& path)> change;
    std::optional<std::string> seen;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangeByAnotherWriter : public testing::TestWithParam<ChangeCase> {};

// Sets access and modification time alike. ASSERT_EQ returns from the function it stands in, which
// is why this one must return void.
void setModified(const std::string& path, const timespec& time) {
    const timespec times[2]{time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Reads answer from memory while the file is unchanged; a change by anyone
// else must show at the very next read, even one made at once and keeping
// the size.
TEST_P(ChangeByAnotherWriter, IsSeenAtTheNextRead) {
    FakeServices fake;
    const std::string path = fake.settingsFile();
    if (GetParam().writtenHere)
        writeValue(path, "A", "k", "1");
    else
        fake.writeSettings("[A]\r\nk=1\r\n");
    // This read is needed for more than its value: it gives the profile the chance to remember the
    // old text, which the read after the change must then not return.
    ASSERT_EQ(readValue(path), "1");
    GetParam().change(path);
    EXPECT_EQ(readValue(path), GetParam().seen);
}

// Has as many bytes as the text with k=1, ten, so the size does not give the change away.
void rewriteInPlace(const std::string& path) {
    writeFileBytes(path, "[A]\r\nk=2\r\n");
}

// A change that keeps size, inode and modification time, as one in the
// clock tick of the file's last change does; only the bytes tell it.
std::function<void(const std::string&)> rewriteKeepingTime(timespec (*modified)()) {
    // The time is asked for when the change runs. The parameters are built before the tests start,
    // so a time taken then could already lie in the past.
    return [modified](const std::string& path) {
        const timespec time = modified();
        setModified(path, time);
        // Reads once under the chosen time, so that what is remembered belongs to it. Without this
        // read the new time alone would reveal the change.
        ASSERT_EQ(readValue(path), "1");
        rewriteInPlace(path);
        // Rewriting moved the modification time, so it is put back to the value that the last read
        // saw.
        setModified(path, time);
    };
}

// A time that the clock has not passed yet, as in the tick of a change.
timespec notYetPassed() {
    // An hour ahead, so it cannot pass during the test; the one nanosecond keeps it from looking
    // like a whole second.
    return {std::time(nullptr) + 3600, 1};
}
// This second on a file system that keeps whole seconds only.
timespec thisWholeSecond() {
    return {std::time(nullptr), 0};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeByAnotherWriter,
    testing::Values(
        ChangeCase{"SameSizeInPlace", false, rewriteInPlace, "2"},
        ChangeCase{"SameSizeInPlaceAfterOwnWrite", true, rewriteInPlace, "2"},
        ChangeCase{"SameSizeAndTime", false, rewriteKeepingTime(notYetPassed), "2"},
        ChangeCase{"SameSizeAndTimeAfterOwnWrite", true, rewriteKeepingTime(notYetPassed), "2"},
        ChangeCase{"SameSizeAndWholeSecond", false, rewriteKeepingTime(thisWholeSecond), "2"},
        ChangeCase{"ReplacedByRename", false,
                   [](const std::string& path) {
                       // Of the same size as the old file, but a file of its own, which the rename
                       // then puts in the old one's place.
                       writeFileBytes(path + ".new", "[A]\r\nk=3\r\n");
                       std::rename((path + ".new").c_str(), path.c_str());
                   },
                   "3"},
        ChangeCase{"Grown", true,
                   [](const std::string& path) { writeFileBytes(path, "[A]\r\nk=22\r\n"); }, "22"},
        ChangeCase{"Removed", true, [](const std::string& path) { fs::remove(path); },
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommitCase {
    const char* name;
    bool writtenHere;                      // the base came from this process's own write
    std::optional<std::string> otherWrite; // made between the base and the commit
    settings::IfChanged ifChanged;
    bool refused;
    std::string after;
};

void PrintTo(const CommitCase& c, std::ostream* out) {
    *out << c.name;
}

class CommitOverTheFile : public testing::TestWithParam<CommitCase> {};

// A commit decides under the lock, on the file as it is then, whether
// another writer came between: a merge keeps that writer's values, a
// refusal leaves the file as that writer left it.
TEST_P(CommitOverTheFile, MergesOrRefusesAnotherWrite) {
    FakeServices fake;
    const std::string path = fake.settingsFile();
    fake.writeSettings("[A]\r\nk=1\r\n");
    settings::Changes changes(settings::current(path));
    changes.set("A", "mine", "2");
    if (GetParam().writtenHere)
        writeValue(path, "A", "k", "1");
    if (GetParam().otherWrite)
        writeFileBytes(path, *GetParam().otherWrite);

    if (GetParam().refused)
        EXPECT_THROW(settings::commit(path, changes, GetParam().ifChanged),
                     settings::ChangedSinceRead);
    else
        EXPECT_NO_THROW(settings::commit(path, changes, GetParam().ifChanged));
    EXPECT_EQ(fileBytes(path), GetParam().after);
    // and the next read sees the file that the commit left
    EXPECT_EQ(settings::current(path)->fileBytes(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommitOverTheFile,
    testing::Values(CommitCase{"MergeOverAnotherWrite", false, "[A]\r\nk=99\r\n",
                               settings::IfChanged::Merge, false, "[A]\r\nk=99\r\nmine=2\r\n"},
                    CommitCase{"MergeOverAnotherWriteAfterOwnWrite", true, "[A]\r\nk=99\r\n",
                               settings::IfChanged::Merge, false, "[A]\r\nk=99\r\nmine=2\r\n"},
                    CommitCase{"RefusalOfAnotherWrite", false, "[A]\r\nk=99\r\n",
                               settings::IfChanged::Refuse, true, "[A]\r\nk=99\r\n"},
                    CommitCase{"RefusalOfAnotherWriteAfterOwnWrite", true, "[A]\r\nk=99\r\n",
                               settings::IfChanged::Refuse, true, "[A]\r\nk=99\r\n"},
                    CommitCase{"RefusalOfAnotherWriteOfTheSameSize", false, "[A]\r\nk=9\r\n",
                               settings::IfChanged::Refuse, true, "[A]\r\nk=9\r\n"},
                    CommitCase{"RefusalWithoutAnotherWrite", false, std::nullopt,
                               settings::IfChanged::Refuse, false, "[A]\r\nk=1\r\nmine=2\r\n"},
                    CommitCase{"RefusalWithoutAnotherWriteAfterOwnWrite", true, std::nullopt,
                               settings::IfChanged::Refuse, false, "[A]\r\nk=1\r\nmine=2\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileRead, MissingFileSectionOrKeyGiveNothing) {
    FakeServices fake;
    const std::string path = fake.settingsFile();
    EXPECT_EQ(readValue(path), std::nullopt);
    fake.writeSettings("[A]\r\nk=\r\n");
    // A key that is present without a value gives an empty string, not nothing.
    EXPECT_EQ(readValue(path), "");
    EXPECT_EQ(readValue(path, "A", "m"), std::nullopt);
    EXPECT_EQ(readValue(path, "B", "k"), std::nullopt);
    // The path names a folder here, which must read like a missing file.
    EXPECT_EQ(readValue(fake.programDir()), std::nullopt);
}

// The settings may be a link into another folder (a synced folder, say);
// replacing the file must write the target and keep the link.
TEST(ProfileWriteThroughLink, KeepsTheLinkAndReplacesTheTarget) {
    FakeServices fake;
    const fs::path dir = fake.programDir();
    fs::create_directory(dir / "sync");
    writeFileBytes(dir / "sync" / "lanyx.Ini", "[A]\r\nk=1\r\n");
    // A relative target counts from the folder of the link itself, so this means sync/lanyx.Ini.
    // Resolved from the program folder, the same name would lead back to the settings link.
    fs::create_symlink("lanyx.Ini", dir / "sync" / "current");
    fs::create_symlink("sync/current", fake.settingsFile());

    writeValue(fake.settingsFile(), "A", "k", "2");

    // Renaming a new file onto a link's path would put a plain file in place of the link, so both
    // links of the chain are checked.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(fake.settingsFile())));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "sync" / "current")));
    EXPECT_EQ(fileBytes(dir / "sync" / "lanyx.Ini"), "[A]\r\nk=2\r\n");
    EXPECT_EQ(readValue(fake.settingsFile()), "2");
    // Lists everything below the program folder, so a temporary file left behind by the write
    // would show up as an extra name.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(entry.path().lexically_relative(dir).string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"lanyx.Ini", "sync", "sync/current", "sync/lanyx.Ini"}));
}

TEST(ProfileWrite, ReplacementKeepsThePermissionBits) {
    FakeServices fake;
    fake.writeSettings("[A]\r\nk=1\r\n");
    ASSERT_EQ(chmod(fake.settingsFile().c_str(), 0640), 0);
    writeValue(fake.settingsFile(), "A", "k", "2");
    struct stat st {};
    ASSERT_EQ(stat(fake.settingsFile().c_str(), &st), 0);
    // st_mode also holds the file type; the mask leaves the permission bits with setuid, setgid
    // and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(fake.settingsText(), "[A]\r\nk=2\r\n");
}

// Root changing a user's settings (the program run through sudo) must not
// take the file away from the user.
TEST(ProfileWrite, ReplacementByRootKeepsTheOwner) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    FakeServices fake;
    fake.writeSettings("[A]\r\nk=1\r\n");
    // Neither id is root's, so a replacement file that simply belonged to its creator would fail
    // the checks below.
    ASSERT_EQ(chown(fake.settingsFile().c_str(), 65534, 65534), 0);
    writeValue(fake.settingsFile(), "A", "k", "2");
    struct stat st {};
    ASSERT_EQ(stat(fake.settingsFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

} // namespace
