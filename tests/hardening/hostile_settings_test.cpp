#include "program_windows.h"
#include "settings/entry.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"
#include "support/file_bytes.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Two entries "Eins" and "Zwei" as the program writes them.
std::string twoEntries(const std::string& count = "2") {
    return "[Buttons]\r\nAnzahl=" + count +
           "\r\n[Button_1]\r\nText=Eins\r\nLink=eins.exe\r\n"
           "[Button_2]\r\nText=Zwei\r\nLink=zwei.exe\r\n";
}

// 50 MB: two entries, then key lines in a section no one reads, the shape
// that gives the reader the most to index.
std::string fiftyMegabytes() {
    std::string text = twoEntries();
    text += "[Ballast]\r\n";
    const std::string line = "Schluessel=Wert\r\n";
    while (text.size() < 50u << 20)
        text += line;
    return text;
}

std::string tenMegabyteLine() {
    return "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=" + std::string(10u << 20, 'x') +
           "\r\nLink=lang.exe\r\n";
}

std::string hundredThousandSections() {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "[Abschnitt" + std::to_string(i) + "]\r\nWert=" + std::to_string(i) + "\r\n";
    // The count comes last, after every other section.
    return text + twoEntries();
}

enum class Then {
    Nothing,
    // Adding an entry reports that the file refused the write.
    AddIsRefused,
    // Adding an entry writes through the link into its target.
    AddGoesThroughLink,
    // Moving and deleting the last listed entry and adding one are refused,
    // as the file counts more entries than the list shows, and write nothing.
    OperationsRefusedBeyondList,
};

struct HostileCase {
    const char* name;
    std::function<void(const FakeServices&)> prepare;
    int placed;             // entries on the bar and in the list
    QStringList firstItems; // the list's first items
    Then then = Then::Nothing;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

std::string linkTarget(const FakeServices& fake) {
    return fake.programDir() + "/woanders/lanyx.Ini";
}

const HostileCase cases[] = {
    {"fifty_megabytes", [](auto& f) { f.writeSettings(fiftyMegabytes()); }, 2, {"Eins", "Zwei"}},
    {"ten_megabyte_line",
     [](auto& f) { f.writeSettings(tenMegabyteLine()); },
     1,
     // A value reads back with at most 2047 characters.
     {QString(2047, QChar('x'))}},
    {"nul_bytes_and_invalid_utf8",
     [](auto& f) {
         f.writeSettings("[Buttons]\r\nAnzahl=3\r\n[Button_1]\r\nText=A\0B\r\n"
                         "[Button_2]\r\nText=Gr\xFC\xDF\xFF\r\n"
                         "[Button_3]\r\nText=\xC3\r\nLink=\0\r\n"s);
     },
     3,
     // A NUL ends a value, as on Windows.
     {QStringLiteral("A"), QString::fromUtf16(u"Grüß\u00FF"), QStringLiteral("Ã")}},
    {"nul_in_count",
     [](auto& f) { f.writeSettings("[Buttons]\r\nAnzahl=2\0x\r\n"s); },
     2,
     {"Leer", "Leer"}},
    {"hundred_thousand_sections",
     [](auto& f) { f.writeSettings(hundredThousandSections()); },
     2,
     {"Eins", "Zwei"}},
    {"count_at_int32_max",
     [](auto& f) { f.writeSettings(twoEntries("2147483647")); },
     MaxEntries,
     {"Eins", "Zwei", "Leer"},
     Then::OperationsRefusedBeyondList},
    {"count_at_int32_min", [](auto& f) { f.writeSettings(twoEntries("-2147483648")); }, 0, {}},
    {"bracket_inside_section_name",
     [](auto& f) {
         // A section's name reaches up to the last "]", as on Windows:
         // "[Butt]ons]" names "Butt]ons" and "[Buttons]x]" "Buttons]x";
         // the "]" in the caption is text like any other.
         f.writeSettings("[Butt]ons]\r\nAnzahl=5\r\n[Buttons]x]\r\nAnzahl=4\r\n"
                         "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=A]B\r\n");
     },
     1,
     {"A]B"}},
    {"keys_without_equals",
     [](auto& f) {
         // A key line without "=" is the key's first line, which has no
         // value, as on Windows: "Anzahl" hides "Anzahl=2", "Text"
         // hides "Text=Eins", and both read as missing.
         f.writeSettings("[Buttons]\r\nAnzahl 9\r\nAnzahl\r\nAnzahl=2\r\n"
                         "[Button_1]\r\nText\r\nText=Eins\r\n");
     },
     0,
     {}},
    {"file_is_a_directory", [](auto& f) { fs::create_directory(f.settingsFile()); }, 0, {}},
    {"file_without_read_permission",
     [](auto& f) {
         f.writeSettings(twoEntries());
         fs::permissions(f.settingsFile(), fs::perms::owner_write);
     },
     0,
     {},
     Then::AddIsRefused},
    {"file_is_a_symbolic_link",
     [](auto& f) {
         fs::create_directory(f.programDir() + "/woanders");
         std::ofstream(linkTarget(f), std::ios::binary) << twoEntries();
         fs::create_symlink("woanders/lanyx.Ini", f.settingsFile());
     },
     2,
     {"Eins", "Zwei"},
     Then::AddGoesThroughLink},
};

void addEntry(OptionsWindow& options, const QString& text) {
    controls(options).captionEdit->setText(text);
    controls(options).addEntryButton->click();
}

// Starts the bar and fills the options list from the prepared file, and
// checks what follows; runs as the user who owns the test's directory.
void startAndCheck(const HostileCase& c, FakeServices& fake) {
    ProgramWindows windows;
    BarWindow& bar = windows.bar();
    OptionsWindow& options = windows.options();

    EXPECT_EQ(entryControls(bar).size(), static_cast<std::size_t>(c.placed));
    EXPECT_EQ(controls(options).entryList->count(), c.placed);
    EXPECT_EQ(
        itemsOf(*controls(options).entryList).mid(0, static_cast<qsizetype>(c.firstItems.size())),
        c.firstItems);
    // Values no case sets keep their defaults.
    EXPECT_EQ(bar.width(), 150);
    EXPECT_EQ(controls(options).columnWidthSpin->value(), 50);
    EXPECT_EQ(controls(options).buttonsPerColumnSpin->value(), 50);
    EXPECT_TRUE(fake.errors.empty());
    EXPECT_TRUE(fake.messages.empty());

    switch (c.then) {
    case Then::Nothing:
        break;
    case Then::AddIsRefused:
        addEntry(options, QStringLiteral("Neu"));
        ASSERT_EQ(fake.errors.size(), 1u);
        EXPECT_EQ(fake.errors[0], QString::fromStdString("In " + fake.settingsFile() +
                                                         " kann nicht geschrieben werden"));
        EXPECT_TRUE(entryControls(bar).empty());
        break;
    case Then::AddGoesThroughLink: {
        addEntry(options, QStringLiteral("Drei"));
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_TRUE(fs::is_symlink(fake.settingsFile()));
        const std::string target = fileBytes(linkTarget(fake));
        EXPECT_NE(target.find("Anzahl=3\r\n"), std::string::npos);
        EXPECT_NE(target.find("[Button_3]\r\nText=Drei\r\n"), std::string::npos);
        EXPECT_EQ(itemsOf(*controls(options).entryList), (QStringList{"Eins", "Zwei", "Drei"}));
        break;
    }
    case Then::OperationsRefusedBeyondList: {
        const std::string before = fake.settingsText();
        controls(options).entryList->setCurrentRow(MaxEntries - 1);
        controls(options).moveDownButton->click();
        controls(options).deleteButton->click();
        addEntry(options, QStringLiteral("Neu"));
        ASSERT_EQ(fake.messages.size(), 3u);
        for (const auto& message : fake.messages)
            EXPECT_TRUE(message.text.startsWith(
                QStringLiteral("Die Einstellungsdatei zählt 2.147.483.647 Buttons")))
                << message.text.toStdString();
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_EQ(fake.settingsText(), before);
        EXPECT_EQ(controls(options).entryList->count(), MaxEntries);
        EXPECT_EQ(entryControls(bar).size(), std::size_t{MaxEntries});
        break;
    }
    }
}

// Root reads any file, so for root the unreadable-file case runs in a child
// that has become the unprivileged user "nobody" and owns the test's files.
void startAsNobody(const HostileCase& c, FakeServices& fake) {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    for (const auto& path : {fake.programDir(), fake.settingsFile()})
        ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0) << path;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(2);
        startAndCheck(c, fake);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see above)";
}

class HostileSettings : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSettings, BarAndOptionsListStartWithTheirDefaults) {
    const HostileCase& c = GetParam();
    FakeServices fake;
    c.prepare(fake);
    if (c.then == Then::AddIsRefused && geteuid() == 0)
        startAsNobody(c, fake);
    else
        startAndCheck(c, fake);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSettings, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
