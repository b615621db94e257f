#include "windows_profile_calls.h"

#include "code_page.h"
#include "profile_changes.h"
#include "profile_text.h"
#include "text_encoding.h"
#include "utf16_text.h"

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
#include <random>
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

struct ValueWrite {
    std::string section;
    std::string key;
    QString value;
};

struct ProfileCase {
    std::string name;
    std::string bytes;
    std::vector<ValueWrite> writes;
};

const std::string missing = "(fehlt)";

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string utf16(const std::string& utf8, utf16_text::ByteOrder order) {
    return utf16_text::fromUtf8("\xEF\xBB\xBF" + utf8, order);
}

// The hand-made files: every form that Windows reads otherwise than a
// plain file, and the forms that both read alike and must stay so.
std::vector<ProfileCase> handMadeCases() {
    using utf16_text::ByteOrder;
    const std::string entries = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=B\xFCro\r\n"
                                "Link=C:\\x.exe /n\r\n[Button_2]\r\nText=Zwei\r\nLink=zwei\r\n";
    const std::string utf8Entries = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=B\xC3\xBCro\r\n"
                                    "Link=C:\\x.exe /n\r\n[Button_2]\r\nText=Zwei\r\nLink=zwei\r\n";
    const std::vector<ValueWrite> add{{"Button_3", "Text", u"Neu"_s},
                                      {"Button_3", "Link", u"neu"_s},
                                      {"Buttons", "Anzahl", u"3"_s}};
    return {
        {"plain", entries, add},
        {"CR only", "[Buttons]\rAnzahl=2\r[Button_1]\rText=B\xFCro\rLink=a\r[Button_2]\rText=Z\r",
         add},
        {"CR CR LF", "[Buttons]\r\r\nAnzahl=4\r\r\n[Button_1]\r\r\nText=A\r\r\n", add},
        {"LF CR and a lone CR at the end", "[Buttons]\n\rAnzahl=1\n\r[Button_1]\rText=A\r", add},
        {"UTF-16 LE", utf16(utf8Entries, ByteOrder::LittleEndian), add},
        {"UTF-16 BE", utf16(utf8Entries, ByteOrder::BigEndian), {{"Button_1", "Text", u"Küche"_s}}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8Entries, {{"Button_2", "Text", u"Grüße"_s}}},
        {"Windows-1252", entries, {{"Button_2", "Text", u"Grüße"_s}, {"Neu", "k", u"Łódź"_s}}},
        {"UTF-8", utf8Entries, {{"Button_2", "Text", u"Grüße"_s}}},
        {"section without its ]",
         "[Button_1]\r\nText=A\r\n[Button_2\r\nText=B\r\nLink=b\r\n[x=1\r\n",
         {{"Button_2", "Text", u"C"_s}, {"Button_1", "Link", u"l"_s}}},
        {"section with more than one ]",
         "[a]b]\r\nk=1\r\n[c]=d] ; x\r\nk=2\r\n",
         {{"a]b", "k", u"3"_s}, {"a", "k", u"4"_s}}},
        {"vertical tab, form feed and Ctrl-Z around names and values",
         "\v[Buttons]\x1A\r\n\f Anzahl\v=\x1A 2 \f\r\n[Button_1]\r\n\x1AText\t=\v\"A\"\x1A\r\n",
         {{"Buttons", "Anzahl", u"3"_s}}},
        {"NUL ends the line",
         "[Buttons]\0x\r\nAnzahl=2\0=9\r\nText=a\0b\r\n[Button_1\0]\r\nk=1\r\n[C\0]x]\r\nk\0x=1\r\nk=2\r\n[ D \0 ]\r\nk=3\r\n"s,
         {{"Buttons", "Text", u"c"_s}}},
        {"quotes and blanks",
         "[s]\r\nk=\"\"Zitat\"\"\r\nj=\"  Blanks  \"\r\nq='x'\r\nr=\"\r\nt=\"a'\r\nu=\"a\"b\"\r\n"
         "v= \"x\" \r\n",
         {{"s", "k", u"\"Zitat\""_s},
          {"s", "n", u"  Blanks  "_s},
          {"s", "q", u"'x'"_s},
          {"s", "w", u"\"halb"_s}}},
        {"names in any case, blanks, comments, duplicates, keys without =",
         "; Kopf\r\n[BUTTONS]\r\n  anzahl  =  2  \r\n;Anzahl=9\r\nText\r\nanzahl=3\r\n\r\n"
         "[buttons]\r\nLink=x\r\n",
         {{"Buttons", "ANZAHL", u"5"_s}, {"Buttons", "Link", u"y"_s}}},
        {"a value longer than the buffer",
         "[s]\r\nk=" + std::string(3000, 'x') + "\r\n",
         {{"s", "j", u"1"_s}}},
        {"no file", "", add},
    };
}

// count files made of the shapes people's files take, in every form.
std::vector<ProfileCase> generatedCases(int count) {
    const std::vector<std::string> sections{"[Buttons]",  "[ buttons ]", "[Button_1]",
                                            "[BUTTON_1]", "[Button_2",   "[Button_2]x]",
                                            "[Ansicht]",  "\v[Neu]\x1A", "[Button_3] ; Notiz"};
    const std::vector<std::string> keys{"Anzahl", "Text", "Link", "Color", "x", "FBreite"};
    const std::vector<std::string> values{"3",
                                          "B\xFC"
                                          "ro",
                                          "B\xC3\xBC"
                                          "ro",
                                          "C:\\Programme\\x.exe /n",
                                          "  Blanks  ",
                                          "",
                                          "a=b",
                                          "[x]",
                                          "\"Zitat\"",
                                          "\"\"q\"\"",
                                          "'e'",
                                          "\"halb"};
    const std::vector<std::string> forms{"@=$",   "  @  =  $  ", "\t@\t=\t$", "\f@\v=\x1A$\x1A",
                                         "@",     ";@=$",        "@=$#rest",  "@=\"$\"",
                                         "@='$'", "@=\"$"};
    const std::vector<std::string> lineEnds{"\r\n", "\r\n", "\n", "\r", "\r\r\n"};
    const std::vector<ValueWrite> writes{{"Buttons", "Anzahl", u"4"_s},
                                         {"Button_1", "Text", u"Neu"_s},
                                         {"button_2", "link", u"  Blanks  "_s},
                                         {"Button_1", "Link", u"\"Zitat\""_s},
                                         {"Neu", "Neu", u"Küche"_s},
                                         {"Button_3", "Color", u"Łódź"_s},
                                         {"Ansicht", "x", QString()},
                                         {"Button_2", "Text", u"'x'"_s}};
    std::mt19937 random(29);
    auto pick = [&random](const auto& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    std::vector<ProfileCase> cases;
    for (int n = 0; n < count; ++n) {
        const int form = std::uniform_int_distribution<int>(0, 9)(random);
        const bool unicode = form >= 6 && form <= 8; // UTF-16 either way, UTF-8 with its mark
        std::string text;
        const int lines = std::uniform_int_distribution<int>(1, 14)(random);
        for (int line = 0; line < lines; ++line) {
            if (chance(30)) {
                text += pick(sections);
            } else {
                std::string shape = pick(forms);
                std::string value = pick(values);
                // A Unicode file holds its umlauts as characters.
                if (unicode && !code_page::isValidUtf8(value))
                    value = code_page::utf8FromWindows1252(value);
                shape.replace(shape.find('@'), 1, pick(keys));
                if (const auto at = shape.find('$'); at != std::string::npos)
                    shape.replace(at, 1, value);
                if (const auto at = shape.find('#'); at != std::string::npos)
                    shape[at] = '\0';
                text += shape;
            }
            if (line + 1 < lines || chance(70))
                text += pick(lineEnds);
        }
        std::string bytes = text;
        if (form == 6 || form == 7)
            bytes = utf16(text, form == 6 ? utf16_text::ByteOrder::LittleEndian
                                          : utf16_text::ByteOrder::BigEndian);
        else if (form == 8)
            bytes = "\xEF\xBB\xBF" + text;
        std::vector<ValueWrite> made;
        const int writeCount = std::uniform_int_distribution<int>(0, 3)(random);
        for (int w = 0; w < writeCount; ++w)
            made.push_back(pick(writes));
        cases.push_back({"generated " + std::to_string(n), bytes, made});
    }
    return cases;
}

// The inputs that the fuzz target starts from and once failed on.
std::vector<ProfileCase> fuzzCases() {
    std::vector<ProfileCase> cases;
    for (const char* folder : {LANYX_FUZZ_CORPUS, LANYX_FUZZ_REGRESSIONS})
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            cases.push_back({"fuzz input " + entry.path().filename().string(),
                             bytes,
                             {{"Buttons", "Anzahl", u"7"_s}, {"Button_1", "Link", u" a "_s}}});
        }
    return cases;
}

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
    return utf16_text::byteOrderOf(bytes) || bytes.starts_with("\xEF\xBB\xBF");
}

// What an ANSI program on Windows is given of a value as our reader reads
// it: the bytes of an 8-bit file; the Windows-1252 of a Unicode file's text,
// or nothing where the code page cannot hold it. At most 2047 bytes.
std::optional<std::string> ourRead(const std::string& fileBytes, const Name& name) {
    const profile::ProfileText text(fileBytes);
    const auto value = text.value(name.section, name.key);
    if (!value)
        return missing;
    std::optional<std::string> given(*value);
    if (isUnicodeFile(fileBytes))
        given = code_page::windows1252FromUtf8(*value);
    if (given)
        given = given->substr(0, 2047);
    return given;
}

std::string ourWrite(const std::string& fileBytes, const std::vector<ValueWrite>& writes) {
    const auto base = std::make_shared<const profile::ProfileText>(fileBytes);
    profile::Changes changes(base);
    for (const ValueWrite& write : writes)
        changes.set(write.section, write.key, write.value.toUtf8().toStdString());
    return base->applied(changes).fileBytes();
}

// The bytes an ANSI program hands Windows for value: its Windows-1252, or
// its UTF-8 where the code page cannot hold it.
std::string windowsBytes(const QString& value) {
    const std::string utf8 = value.toUtf8().toStdString();
    return code_page::windows1252FromUtf8(utf8).value_or(utf8);
}

// Whether Windows is meant to read value as typed from the file before
// once we wrote it there: everything but the UTF-8 values of the list above.
bool windowsReadsAsTyped(const QString& value, const std::string& before) {
    const std::string utf8 = value.toUtf8().toStdString();
    const auto inCodePage = code_page::windows1252FromUtf8(utf8);
    if (!inCodePage)
        return false;
    if (*inCodePage == utf8 || isUnicodeFile(before))
        return true;
    // A file from Windows takes the code page's bytes, unless they would
    // read as UTF-8.
    return !code_page::isValidUtf8(before) && !code_page::isValidUtf8(*inCodePage);
}

// Whether a write and a name name the same key, as the file compares names.
bool sameKey(const ValueWrite& write, const Name& name) {
    return profile::NameEqual()(write.section, name.section) &&
           profile::NameEqual()(write.key, name.key);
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
        const fs::path original = folder / ("f" + std::to_string(n) + ".ini");
        const fs::path byWindows = folder / ("w" + std::to_string(n) + ".ini");
        const fs::path byUs = folder / ("u" + std::to_string(n) + ".ini");
        Planned plan{&c,
                     ourWrite(c.bytes, c.writes),
                     namesToAsk(profile::ProfileText(c.bytes).bytes(), c.writes),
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
        const std::string windowsFile = fileBytes(folder / ("w" + std::to_string(n) + ".ini"));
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
                const profile::ProfileText ourFile(plan.written);
                EXPECT_EQ(decodeStoredText(*ourFile.value(name.section, name.key)), written->value)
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
