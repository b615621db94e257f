/*
 * Builds settings files as raw bytes, with the writes to make on them, from three sources: files
 * written by hand, files put together from random pieces, and inputs stored in two folders. A case
 * holds the bytes before any write and the writes in their order, so that a caller can make them
 * in two ways and compare the outcomes. The random files come from a fixed seed, so "generated 12"
 * is the same file in each run of a build. Nothing is written to disk here.
 */
#include "profile_cases.h"

#include "settings/code_page.h"
#include "settings/utf16_text.h"

#include <fstream>
#include <iterator>
#include <random>

using namespace Qt::StringLiterals;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// EF BB BF is U+FEFF in UTF-8; put in front, it makes the converted text begin with its byte order
// mark. The text passed in must be UTF-8 already.
std::string utf16(const std::string& utf8, settings::ByteOrder order) {
    return settings::utf16FromUtf8("\xEF\xBB\xBF" + utf8, order);
}

} // namespace

// Binary mode keeps CR and LF as they are in the file. A stream that did not open yields no
// characters, hence the empty result for a missing file.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The hand-made files: every form that Windows reads otherwise than a
// plain file, and the forms that both read alike and must stay so.
std::vector<ProfileCase> handMadeCases() {
    using settings::ByteOrder;
    const std::string entries = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=B\xFCro\r\n"
                                "Link=C:\\x.exe /n\r\n[Button_2]\r\nText=Zwei\r\nLink=zwei\r\n";
    // The same settings as entries; only the ü differs, C3 BC here and the single byte FC there.
    // The UTF-16 cases start from this one because the conversion takes UTF-8.
    const std::string utf8Entries = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=B\xC3\xBCro\r\n"
                                    "Link=C:\\x.exe /n\r\n[Button_2]\r\nText=Zwei\r\nLink=zwei\r\n";
    // None of the files that get these writes has a section Button_3, so it must be created, while
    // Anzahl is replaced where it exists: in "CR CR LF" it goes from 4 to 3.
    const std::vector<ValueWrite> add{{"Button_3", "Text", u"Neu"_s},
                                      {"Button_3", "Link", u"neu"_s},
                                      {"Buttons", "Anzahl", u"3"_s}};
    // Literals with a NUL inside need the s suffix, since without it the string would end at the
    // first NUL. Łódź has two letters that Windows-1252 lacks, so that write does not fit the
    // encoding its file starts with. The value of 3000 characters exceeds the 2048-byte buffer of
    // profile_calls, so Windows returns it cut short.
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
    // Spellings that differ in case or blanks, such as "[Buttons]" and "[ buttons ]", can meet in
    // one file, and so can a section line that lacks its "]" and the entries after it.
    const std::vector<std::string> sections{"[Buttons]",  "[ buttons ]", "[Button_1]",
                                            "[BUTTON_1]", "[Button_2",   "[Button_2]x]",
                                            "[Ansicht]",  "\v[Neu]\x1A", "[Button_3] ; Notiz"};
    const std::vector<std::string> keys{"Anzahl", "Text", "Link", "Color", "x", "FBreite"};
    // The ü comes both as FC and as C3 BC. A file that draws both is not well-formed UTF-8 as a
    // whole.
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
    // Shapes of a line: @ stands for the key, $ for the value and # for a NUL. With Text and 3, "
    // @  =  $  " becomes "  Text  =  3  ". A shape without $ gives a key without "=", and ";@=$"
    // gives a comment.
    const std::vector<std::string> forms{"@=$",   "  @  =  $  ", "\t@\t=\t$", "\f@\v=\x1A$\x1A",
                                         "@",     ";@=$",        "@=$#rest",  "@=\"$\"",
                                         "@='$'", "@=\"$"};
    // CR LF is listed twice and so is drawn two times in five. The draw is made per line, so one
    // file can mix its line ends.
    const std::vector<std::string> lineEnds{"\r\n", "\r\n", "\n", "\r", "\r\r\n"};
    const std::vector<ValueWrite> writes{{"Buttons", "Anzahl", u"4"_s},
                                         {"Button_1", "Text", u"Neu"_s},
                                         {"button_2", "link", u"  Blanks  "_s},
                                         {"Button_1", "Link", u"\"Zitat\""_s},
                                         {"Neu", "Neu", u"Küche"_s},
                                         {"Button_3", "Color", u"Łódź"_s},
                                         {"Ansicht", "x", QString()},
                                         {"Button_2", "Text", u"'x'"_s}};
    // All draws come from this one generator in turn. A draw added or removed below changes the
    // files after it, while a greater count leaves the earlier files as they were.
    std::mt19937 random(29);
    auto pick = [&random](const auto& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    // Draws 0 to 99, so chance(30) is true for 0 to 29.
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    std::vector<ProfileCase> cases;
    for (int n = 0; n < count; ++n) {
        // 6 and 7 give UTF-16, little and big endian, and 8 gives UTF-8 with its mark; the other
        // seven values leave the bytes as they were built.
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
                if (unicode && !settings::isValidUtf8(value))
                    value = settings::utf8FromWindows1252(value);
                // Each shape has an @, so this find needs no check. No key or value contains @, $
                // or #, so the later searches find only the marks of the shape itself.
                shape.replace(shape.find('@'), 1, pick(keys));
                if (const auto at = shape.find('$'); at != std::string::npos)
                    shape.replace(at, 1, value);
                // The NUL is put in here because one inside the literals of forms would end the
                // string there. "@=$#rest" with x and 3 becomes "x=3", a NUL and "rest".
                if (const auto at = shape.find('#'); at != std::string::npos)
                    shape[at] = '\0';
                text += shape;
            }
            // Lines before the last always get an end; the last one lacks it in about three files
            // of ten, so that writes also meet a file that stops in mid-line.
            if (line + 1 < lines || chance(70))
                text += pick(lineEnds);
        }
        // Converted only once the text is complete, so that the mark stands once, at the front,
        // and line ends and NULs are converted too.
        std::string bytes = text;
        if (form == 6 || form == 7)
            bytes = utf16(text, form == 6 ? settings::ByteOrder::LittleEndian
                                          : settings::ByteOrder::BigEndian);
        else if (form == 8)
            bytes = "\xEF\xBB\xBF" + text;
        std::vector<ValueWrite> made;
        // Drawn with repetition: a file may get no write at all, or the same one twice.
        const int writeCount = std::uniform_int_distribution<int>(0, 3)(random);
        for (int w = 0; w < writeCount; ++w)
            made.push_back(pick(writes));
        cases.push_back({"generated " + std::to_string(n), bytes, made});
    }
    return cases;
}

// The inputs that the fuzz target starts from and once failed on.
std::vector<ProfileCase> fuzzCases() {
    // The iterator gives the files in no fixed order, so a case is named after its file and not
    // numbered. A folder that does not exist makes it throw.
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
