#include "fake_services.h"
#include "profile_text.h"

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

// What one instance wrote last to each key, from its printed log.
using LastWrites = std::map<std::pair<std::string, std::string>, std::string>;

struct Instance {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    LastWrites written;
};

void start(Instance& instance, const std::string& programDir, const char* prefix, int colour) {
    instance.process->start(QStringLiteral(ADD_ENTRIES),
                            {QString::fromStdString(programDir), prefix,
                             QString::number(entriesEach), QString::number(colour)});
    ASSERT_TRUE(instance.process->waitForStarted());
    ASSERT_TRUE(instance.process->waitForReadyRead(60000));
    ASSERT_EQ(instance.process->readLine().trimmed(), "bereit");
}

// Waits for the end and takes the log "N TEXT" apart into the writes of
// the add operation: text, link, colour and the count.
void finish(Instance& instance, int colour) {
    ASSERT_TRUE(instance.process->waitForFinished(300000));
    EXPECT_EQ(instance.process->exitCode(), 0) << instance.process->readAllStandardError().data();
    std::istringstream log(instance.process->readAllStandardOutput().toStdString());
    int n = 0;
    std::string text;
    int lines = 0;
    while (log >> n >> text) {
        const std::string section = "Button_" + std::to_string(n);
        instance.written[{section, "Text"}] = text;
        instance.written[{section, "Link"}] = text + ".exe";
        instance.written[{section, "Color"}] = std::to_string(colour);
        instance.written[{"Buttons", "Anzahl"}] = std::to_string(n);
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
// through their options windows.
// Both may take the same entry number; the file stays well-formed, and every
// key holds the last value written to it by one of the two, so no write is
// lost to a replace of the file from an out-of-date copy.
TEST(TwoInstances, AddingAtOnceLosesNoWrite) {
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
    finish(a, 1);
    finish(b, 2);

    const std::string bytes = fake.settingsText();
    expectWellFormed(bytes);
    const profile::ProfileText file(bytes);
    std::set<std::pair<std::string, std::string>> keys;
    for (const auto& [key, value] : a.written)
        keys.insert(key);
    for (const auto& [key, value] : b.written)
        keys.insert(key);
    for (const auto& key : keys) {
        const auto stored = file.value(key.first, key.second);
        ASSERT_TRUE(stored) << key.first << ' ' << key.second;
        const auto fromA = a.written.find(key);
        const auto fromB = b.written.find(key);
        const bool ofA = fromA != a.written.end() && fromA->second == *stored;
        const bool ofB = fromB != b.written.end() && fromB->second == *stored;
        EXPECT_TRUE(ofA || ofB) << key.first << ' ' << key.second << " holds " << *stored;
    }
    EXPECT_EQ(file.value("Button_1", "Text"), "Erster");
}

} // namespace
