#include "settings/profile_text.h"

#include "settings/profile_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// UTF-16 with its byte order mark, as Notepad saves "Unicode"; the text
// is given in Latin-1, one unit per character.
std::string utf16(std::string_view latin1, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : latin1)
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

// What the Windows profile functions read in files that are not plain: the
// line ends of other editors, UTF-16, lost and doubled "]", control
// characters and NUL, quotes.
TEST(ProfileText, ReadsWhatWindowsReads) {
    const ReadCase cases[] = {
        {"CR only", "[B]\rAnzahl=2\r[C]\rk=1", "B", "Anzahl", "2"},
        {"CR only, the next section", "[B]\rAnzahl=2\r[C]\rk=1", "C", "k", "1"},
        {"CR CR LF", "[B]\r\r\nAnzahl=4\r\r\n", "B", "Anzahl", "4"},
        {"LF CR", "[B]\n\rk=1\n\r", "B", "k", "1"},
        {"UTF-16 LE", utf16("[B]\r\nk=B\xFCro\r\n", false), "b", "K", "B\xC3\xBCro"},
        {"UTF-16 BE", utf16("[B]\rk=\"q\"", true), "B", "k", "q"},
        {"section without its ]", "[A]\r\nk=1\r\n[B\r\nj=2\r\n", "A", "j", "2"},
        {"section without its ] is none", "[A]\r\nk=1\r\n[B\r\nj=2\r\n", "B", "j", {}},
        {"a line that lost its ] is a key", "[A]\r\n[x=1\r\n", "A", "[x", "1"},
        {"section up to its last ]", "[a]b]\r\nk=1\r\n", "a]b", "k", "1"},
        {"section not up to its first ]", "[a]b]\r\nk=1\r\n", "a", "k", {}},
        {"vertical tab, form feed, Ctrl-Z", "\v[A]\x1A\r\n\v\fk\x1A =\v\f v \x1A\v\r\n", "A", "k",
         "v"},
        {"NUL ends the value", "[A]\r\nk=ab\0cd\r\n"s, "A", "k", "ab"},
        {"NUL keeps the blanks before it", "[A]\nk=  Blanks  \0x\n"s, "A", "k", "Blanks  "},
        {"NUL ends a section line", "[A]\0x\nk=1\n"s, "A", "k", "1"},
        {"NUL in a section's name ends it", "[A]\nk=1\n[B\0x]\nj=2\n"s, "B", "j", "2"},
        {"NUL in a key's name ends it", "[A]\nk\0x=1\nk=2\n"s, "A", "k", "1"},
        {"quotes in quotes", "[A]\r\nk=\"\"Zitat\"\"\r\n", "A", "k", "\"Zitat\""},
        {"blanks in quotes", "[A]\r\nk=\"  Blanks  \"\r\n", "A", "k", "  Blanks  "},
        {"single quotes", "[A]\r\nk= 'x' \r\n", "A", "k", "x"},
        {"a lone quote", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        {"quotes that differ", "[A]\r\nk=\"a'\r\n", "A", "k", "\"a'"},
        {"a key without = hides the key's later lines", "[A]\r\nk\r\nk=2\r\n", "A", "k", {}},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(settings::ProfileText(c.bytes).value(c.section, c.key), c.value) << c.name;
}

// The writes of an access land together. The file must come out as writing
// them one at a time makes it, and what the access reads, of its own writes
// and of the file, must be what the file then holds.
TEST(ProfileText, WritesAtOnceEqualWritesOneAtATime) {
    const std::vector<std::string> sections{"A", "a", "Buttons", "Neu", "Leer", "Ende"};
    const std::vector<std::string> keys{"k", "K", "Text", "Link", "x"};
    const std::vector<std::string> values{
        "", "1", "\"zitiert\"", "  Blanks  ", "lang lang lang", "Zeile\r\nweiter"};
    const std::string start("; Kopf\nk=0\r\n[A]\r\n  k = 1 \r\n;x=9\r\n\r\n[Leer]\n[a]\r\n"
                            "k=2\r\n[Ende]\r\nText=t");
    std::mt19937 random;
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };

    // Many short series, so that the first writes to the file's odd spots
    // (the last line without its end, the empty section) come in every order.
    for (unsigned series = 0; series < 60; ++series) {
        random.seed(series);
        settings::ProfileText oneAtATime(start);
        settings::Changes atOnce(std::make_shared<const settings::ProfileText>(start));
        for (int step = 0; step < 40; ++step) {
            const std::string section = pick(sections), key = pick(keys), value = pick(values);
            settings::Changes one;
            one.set(section, key, value);
            oneAtATime = oneAtATime.applied(one);
            atOnce.set(section, key, value);
        }
        ASSERT_EQ(settings::ProfileText(start).applied(atOnce).bytes(), oneAtATime.bytes())
            << "series " << series;
        for (const auto& s : sections)
            for (const auto& k : keys)
                ASSERT_EQ(atOnce.value(s, k), oneAtATime.value(s, k))
                    << "series " << series << ", [" << s << "] " << k;
    }
}

// The last line of a file may end without a line end, as many editors leave
// it; its value is replaced where it stands even when it is empty, and keys
// and sections added after it begin on a line of their own.
TEST(ProfileText, AValueThatEndsTheFileIsReplaced) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<settings::Write> writes;
        std::string after;
    };
    const Case cases[] = {
        {"empty", "[B]\r\nLink=", {{"B", "Link", "x.exe"}}, "[B]\r\nLink=x.exe"},
        {"empty, a key added after it",
         "[B]\r\nLink=",
         {{"B", "Link", "x.exe"}, {"B", "Text", "t"}},
         "[B]\r\nLink=x.exe\r\nText=t\r\n"},
        {"empty, a section added after it",
         "[B]\r\nLink=",
         {{"C", "k", "1"}, {"b", "link", "x.exe"}},
         "[B]\r\nLink=x.exe\r\n[C]\r\nk=1\r\n"},
        {"empty, the first entry moved down onto it",
         "[Button_1]\r\nLink=a.exe\r\n[Button_2]\r\nLink=",
         {{"Button_1", "Link", ""}, {"Button_2", "Link", "a.exe"}},
         "[Button_1]\r\nLink=\r\n[Button_2]\r\nLink=a.exe"},
        {"not empty", "[B]\r\nLink=a", {{"B", "Link", ""}}, "[B]\r\nLink="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto base = std::make_shared<const settings::ProfileText>(c.before);
        settings::Changes changes(base);
        for (const settings::Write& write : c.writes)
            changes.set(write.section, write.key, write.value);
        const settings::ProfileText after = base->applied(changes);
        EXPECT_EQ(after.bytes(), c.after);
        for (const settings::Write& write : c.writes)
            EXPECT_EQ(after.value(write.section, write.key),
                      changes.value(write.section, write.key))
                << "[" << write.section << "] " << write.key;
    }
}

} // namespace
