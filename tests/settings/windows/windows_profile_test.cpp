#include "profile_cases.h"
#include "windows_profile_calls.h"

#include "settings/code_page.h"
#include "settings/profile_changes.h"
#include "settings/profile_text.h"
#include "settings/stored_text.h"
#include "settings/utf16_text.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::string_literals;
namespace fs = std::filesystem;

// What this reader and writer do against the Windows profile functions
// themselves (Wine's, whose own tests run against Windows): on the same
// files, each must read what the other reads, and each must read the file
// that the other wrote as the other reads it.
//
// Where we differ by design, the test does not compare, and says so here:
// - A non-ASCII value written into a file that holds UTF-8 (or a new one)
//   is written in UTF-8, which Windows reads as its bytes; so is one that
//   Windows-1252 cannot hold in a file from Windows.
// - A value with blanks at its ends or quotes around it is written in
//   quotes so that it reads back whole; Windows' own writer writes it bare,
//   and its reader then drops them.
// - Only names as the program asks for them are asked: plain ASCII, without
//   blanks at their ends (Windows drops those from the names asked for) and
//   not beginning with ";" (Windows reads ";k=1" as the key ";k", we as a
//   comment; keys before any section are in no section for us).
// - A character outside Windows-1252 in a UTF-16 file, which Windows'
//   ANSI functions cannot give back at all.

namespace {

struct Name {
    std::string section;
    std::string key;
    bool operator<(const Name& other) const {
        return section != other.section ? section < other.section : key < other.key;
    }
};

const std::string missing = "(fehlt)";

// Whether the program could ask for name: plain ASCII, no blanks at its
// ends, not beginning with ";".
bool askable(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.front() == ';')
        return false;
    for (const char c : name)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// The names to ask for in text (a file's text as our reader holds it): those
// of the program, those written, and those that the file seems to hold.
std::vector<Name> namesToAsk(const std::string& text, const std::vector<ValueWrite>& writes) {
    std::set<std::string> sections{"Buttons", "Button_1", "Button_2"};
    std::set<std::string> keys{"Anzahl", "Text", "Link"};
    for (const ValueWrite& write : writes) {
        sections.insert(write.section);
        keys.insert(write.key);
    }
    std::size_t begin = 0;
    while (begin <= text.size() && sections.size() * keys.size() < 60) {
        const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        std::string line = text.substr(begin, end - begin);
        line = line.substr(0, line.find('\0'));
        const auto first = line.find_first_not_of(" \t\v\f\x1A");
        const std::string content = first == std::string::npos ? "" : line.substr(first);
        if (content.starts_with('[')) {
            const auto close = content.rfind(']');
            const std::string name =
                content.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            if (askable(name))
                sections.insert(name);
        }
        if (const auto equals = content.find('='); equals != std::string::npos) {
            std::string name = content.substr(0, equals);
            while (!name.empty() &&
                   std::string_view(" \t\v\f\x1A").find(name.back()) != std::string_view::npos)
                name.pop_back();
            if (askable(name))
                keys.insert(name);
        }
        begin = end + 1;
    }
    std::vector<Name> names;
    for (const std::string& section : sections)
        for (const std::string& key : keys)
            names.push_back({section, key});
    return names;
}

bool isUnicodeFile(const std::string& bytes) {
    return settings::byteOrderOf(bytes) || bytes.starts_with("\xEF\xBB\xBF");
}

// What an ANSI program on Windows is given of a value as our reader reads
// it: the bytes of an 8-bit file; the Windows-1252 of a Unicode file's text,
// or nothing where the code page cannot hold it. At most 2047 bytes.
std::optional<std::string> ourRead(const std::string& fileBytes, const Name& name) {
    const settings::ProfileText text(fileBytes);
    const auto value = text.value(name.section, name.key);
    if (!value)
        return missing;
    std::optional<std::string> given(*value);
    if (isUnicodeFile(fileBytes))
        given = settings::windows1252FromUtf8(*value);
    if (given)
        given = given->substr(0, 2047);
    return given;
}

std::string ourWrite(const std::string& fileBytes, const std::vector<ValueWrite>& writes) {
    const auto base = std::make_shared<const settings::ProfileText>(fileBytes);
    settings::Changes changes(base);
    for (const ValueWrite& write : writes)
        changes.set(write.section, write.key, write.value.toUtf8().toStdString());
    return base->applied(changes).fileBytes();
}

// The bytes an ANSI program hands Windows for value: its Windows-1252, or
// its UTF-8 where the code page cannot hold it.
std::string windowsBytes(const QString& value) {
    const std::string utf8 = value.toUtf8().toStdString();
    return settings::windows1252FromUtf8(utf8).value_or(utf8);
}

// Whether Windows is meant to read value as typed from the file before
// once we wrote it there: everything but the UTF-8 values of the list above.
bool windowsReadsAsTyped(const QString& value, const std::string& before) {
    const std::string utf8 = value.toUtf8().toStdString();
    const auto inCodePage = settings::windows1252FromUtf8(utf8);
    if (!inCodePage)
        return false;
    if (*inCodePage == utf8 || isUnicodeFile(before))
        return true;
    // A file from Windows that holds no UTF-8 yet takes the code page's
    // bytes, unless they would read as UTF-8.
    return !settings::isValidUtf8(before) && !settings::holdsUtf8Beyond7Bit(before) &&
           !settings::isValidUtf8(*inCodePage);
}

// Whether a write and a name name the same key, as the file compares names.
bool sameKey(const ValueWrite& write, const Name& name) {
    return settings::NameEqual()(write.section, name.section) &&
           settings::NameEqual()(write.key, name.key);
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string printable(const std::optional<std::string>& bytes) {
    if (!bytes)
        return "(nicht in Windows-1252)";
    std::string out;
    for (const char c : *bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out;
}

class WindowsProfile : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lanyx-windows-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        calls.reset();
        fs::remove_all(folder);
    }

    // The file of case n as it was, or as Windows or we wrote it.
    fs::path caseFile(std::string kind, std::size_t n) const {
        kind += std::to_string(n);
        kind += ".ini";
        return folder / kind;
    }

    fs::path folder;
    std::unique_ptr<WindowsProfileCalls> calls;
};

TEST_F(WindowsProfile, EachReadsWhatTheOtherReadsAndWrites) {
    calls = std::make_unique<WindowsProfileCalls>(LANYX_PROFILE_CALLS, LANYX_WINE,
                                                  LANYX_WINE_SERVER, folder.string());
    std::vector<ProfileCase> cases = handMadeCases();
    for (auto more : {fuzzCases(), generatedCases(300)})
        cases.insert(cases.end(), more.begin(), more.end());

    struct Planned {
        const ProfileCase* c;
        std::string written; // the file as we wrote it
        std::vector<Name> names;
        // Results of Windows' reads of the file as it was, as Windows wrote
        // it, and as we wrote it.
        std::vector<std::size_t> before, windowsWrote, weWrote;
    };
    std::vector<Planned> plans;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const ProfileCase& c = cases[n];
        const fs::path original = caseFile("original", n);
        const fs::path byWindows = caseFile("windows", n);
        const fs::path byUs = caseFile("ours", n);
        Planned plan{&c,
                     ourWrite(c.bytes, c.writes),
                     namesToAsk(settings::ProfileText(c.bytes).bytes(), c.writes),
                     {},
                     {},
                     {}};
        if (!c.bytes.empty()) {
            writeFile(original, c.bytes);
            writeFile(byWindows, c.bytes);
        }
        writeFile(byUs, plan.written);
        for (const Name& name : plan.names)
            plan.before.push_back(calls->read(original, name.section, name.key, missing));
        for (const ValueWrite& write : c.writes)
            calls->write(byWindows, write.section, write.key, windowsBytes(write.value));
        calls->flush(byWindows);
        for (const Name& name : plan.names) {
            plan.windowsWrote.push_back(calls->read(byWindows, name.section, name.key, missing));
            plan.weWrote.push_back(calls->read(byUs, name.section, name.key, missing));
        }
        plans.push_back(std::move(plan));
    }
    std::string error;
    const std::vector<std::string> results = calls->run(error);
    ASSERT_TRUE(error.empty()) << error;

    int compared = 0;
    int byDesign = 0;
    for (std::size_t n = 0; n < plans.size(); ++n) {
        const Planned& plan = plans[n];
        const ProfileCase& c = *plan.c;
        SCOPED_TRACE(c.name + ": " + printable(c.bytes.substr(0, 400)));
        const std::string windowsFile = fileBytes(caseFile("windows", n));
        for (std::size_t i = 0; i < plan.names.size(); ++i) {
            const Name& name = plan.names[i];
            SCOPED_TRACE("[" + name.section + "] " + name.key);
            const auto written =
                std::find_if(c.writes.rbegin(), c.writes.rend(),
                             [&](const ValueWrite& w) { return sameKey(w, name); });
            const std::optional<std::string> ours = ourRead(c.bytes, name);
            const std::optional<std::string> oursOfWindows = ourRead(windowsFile, name);
            const std::optional<std::string> oursOfOurs = ourRead(plan.written, name);
            if (!ours || !oursOfWindows || !oursOfOurs) {
                ++byDesign;
                continue;
            }
            ++compared;
            EXPECT_EQ(printable(ours), printable(results[plan.before[i]])) << "reading the file";
            EXPECT_EQ(printable(oursOfWindows), printable(results[plan.windowsWrote[i]]))
                << "reading the file that Windows wrote";
            EXPECT_EQ(printable(oursOfOurs), printable(results[plan.weWrote[i]]))
                << "reading the file that we wrote";
            if (written == c.writes.rend()) {
                EXPECT_EQ(printable(results[plan.weWrote[i]]), printable(results[plan.before[i]]))
                    << "Windows reads another value after our write";
            } else {
                const settings::ProfileText ourFile(plan.written);
                EXPECT_EQ(settings::decodeStoredText(
                              ourFile.value(name.section, name.key).value_or(missing)),
                          written->value)
                    << "our write reads back changed";
                if (windowsReadsAsTyped(written->value, c.bytes))
                    EXPECT_EQ(printable(results[plan.weWrote[i]]),
                              printable(windowsBytes(written->value)))
                        << "Windows reads our write changed";
                else
                    ++byDesign;
            }
        }
    }
    std::cout << cases.size() << " files, " << compared << " names compared, " << byDesign
              << " left out by design\n";
}

} // namespace
