#include "settings/profile_text.h"
#include "support/fake_services.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int entriesEach = 500;

// The entries one instance added: text by the number each took.
using Added = std::map<int, std::string>;

struct Instance {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    Added added;
};

void start(Instance& instance, const std::string& programDir, const char* prefix, int colour) {
    instance.process->start(QStringLiteral(ADD_ENTRIES),
                            {QString::fromStdString(programDir), prefix,
                             QString::number(entriesEach), QString::number(colour)});
    ASSERT_TRUE(instance.process->waitForStarted());
    ASSERT_TRUE(instance.process->waitForReadyRead(60000));
    ASSERT_EQ(instance.process->readLine().trimmed(), "bereit");
}

// Waits for the end and takes the log "N TEXT" apart: each add's number
// and text. No two adds of one instance may report one number.
void finish(Instance& instance) {
    ASSERT_TRUE(instance.process->waitForFinished(300000));
    EXPECT_EQ(instance.process->exitCode(), 0) << instance.process->readAllStandardError().data();
    std::istringstream log(instance.process->readAllStandardOutput().toStdString());
    int n = 0;
    std::string text;
    int lines = 0;
    while (log >> n >> text) {
        EXPECT_GT(n, 0) << text << " is not listed after its add";
        EXPECT_TRUE(instance.added.emplace(n, text).second) << text << " took " << n << " again";
        ++lines;
    }
    EXPECT_EQ(lines, entriesEach);
}

// Every line a section header or a key with "=", each ending in CRLF, no
// section twice and no key twice in one section.
void expectWellFormed(const std::string& bytes) {
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    std::set<std::string> sections;
    std::set<std::string> keys;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        if (line.starts_with('[')) {
            ASSERT_TRUE(line.ends_with(']')) << line;
            EXPECT_TRUE(sections.insert(line).second) << "twice: " << line;
            keys.clear();
        } else {
            const auto equals = line.find('=');
            ASSERT_NE(equals, std::string::npos) << line;
            EXPECT_TRUE(keys.insert(line.substr(0, equals)).second) << "twice: " << line;
        }
    }
}

// Two instances started on one settings file add entries at the same time
// through their options windows. Each add takes its number from the file
// as it is when the add lands, so no entry is lost: the file counts the
// first entry and all 1,000 added, and each stands whole, with its colour,
// at the number its add took.
TEST(TwoInstances, AddingAtOnceLosesNoEntry) {
    FakeServices fake;
    fake.writeSettings("[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=Erster\r\nLink=a.exe\r\n");
    Instance a;
    Instance b;
    start(a, fake.programDir(), "A", 1);
    start(b, fake.programDir(), "B", 2);
    for (Instance* instance : {&a, &b}) {
        instance->process->write("los\n");
        ASSERT_TRUE(instance->process->waitForBytesWritten());
    }
    finish(a);
    finish(b);

    const std::string bytes = fake.settingsText();
    expectWellFormed(bytes);
    const settings::ProfileText file(bytes);
    EXPECT_EQ(file.value("Buttons", "Anzahl"), std::to_string(1 + 2 * entriesEach));
    EXPECT_EQ(file.value("Button_1", "Text"), "Erster");
    std::set<int> numbers;
    for (const auto& [instance, colour] : {std::pair{&a, 1}, std::pair{&b, 2}}) {
        for (const auto& [n, text] : instance->added) {
            const std::string section = "Button_" + std::to_string(n);
            EXPECT_TRUE(numbers.insert(n).second) << n << " taken by both";
            EXPECT_EQ(file.value(section, "Text"), text) << section;
            EXPECT_EQ(file.value(section, "Link"), text + ".exe") << section;
            EXPECT_EQ(file.value(section, "Color"), std::to_string(colour)) << section;
        }
    }
    EXPECT_EQ(numbers.size(), std::size_t{2 * entriesEach});
}

} // namespace
