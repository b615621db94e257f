/*
 * The tests pin how a line is cut into words by shell quoting without expansion, and how one word
 * is written so that the cut gives it back. A quote left open yields no value, which differs from
 * the empty list of a blank line. Each escape case runs through both functions, so a change to the
 * quoting of one must keep the other in step.
 */
#include "platform/posix/shell_words.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct WordsCase {
    const char* line;
    Words words;
};

class SplitWords : public testing::TestWithParam<WordsCase> {};

TEST_P(SplitWords, FollowsShellQuotingWithoutExpanding) {
    const auto words = platform::splitWords(GetParam().line);
    // The assertion ends the test before the line below would read an empty optional.
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, GetParam().words);
}

// Quotes join what they touch: ab'c d'"e f"g is the single word abc de fg. An empty pair still
// makes a word, so '' "" x gives three. Operators do not separate, so a;b|c stays whole, and a
// backslash at the very end stands for itself.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitWords,
    testing::Values(
        WordsCase{"", {}}, WordsCase{" \t ", {}}, WordsCase{"  a  b\tc ", {"a", "b", "c"}},
        WordsCase{"'two words' \"and two\"", {"two words", "and two"}},
        WordsCase{"'' \"\" x", {"", "", "x"}}, WordsCase{"ab'c d'\"e f\"g", {"abc de fg"}},
        WordsCase{"a\\ b \\'c \\\\d", {"a b", "'c", "\\d"}},
        WordsCase{"'no \\escape \"here\"'", {"no \\escape \"here\""}},
        // Inside double quotes a backslash escapes only $ ` " and
        // itself; before anything else it stays.
        WordsCase{"\"a\\\"b\\\\c\\$d\\`e\\x\"", {"a\"b\\c$d`e\\x"}},
        WordsCase{"$HOME ; | `id` * ~ #c && > $(id) \"$HOME\"",
                  {"$HOME", ";", "|", "`id`", "*", "~", "#c", "&&", ">", "$(id)", "$HOME"}},
        WordsCase{"a;b|c", {"a;b|c"}}, WordsCase{"end\\", {"end\\"}},
        WordsCase{"\"Grüße\" Übersicht", {"Grüße", "Übersicht"}}));

TEST(SplitWords, AQuoteLeftOpenIsNoCommandLine) {
    // In the third line the last quote is escaped and closes nothing; the fourth ends in a
    // backslash while its quote is still open.
    for (const char* line : {"'abc", "x \"abc", "\"abc\\\"", "\"ends in\\"})
        EXPECT_FALSE(platform::splitWords(line).has_value()) << line;
}

struct EscapeCase {
    const char* word;
    const char* written;
};

class EscapeWord : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeWord, WritesOnlyWhatTheSplitWouldChangeAndReadsBackAsOneWord) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(platform::escapeWord(c.word), c.written);
    EXPECT_EQ(platform::splitWords(c.written), Words{c.word});
}

// Blanks, tabs, quotes and backslashes gain a backslash, while $ ; * | ` and ~ mean nothing to the
// split and stay bare. The empty word needs '', since writing nothing would read back as no word.
INSTANTIATE_TEST_SUITE_P(Paths, EscapeWord,
                         testing::Values(EscapeCase{"/opt/werkzeug/start", "/opt/werkzeug/start"},
                                         EscapeCase{"/opt/Mein Programm/start",
                                                    "/opt/Mein\\ Programm/start"},
                                         EscapeCase{"/a/Annas \"Brief\" 'x'\\y",
                                                    "/a/Annas\\ \\\"Brief\\\"\\ \\'x\\'\\\\y"},
                                         EscapeCase{"/a/b\tc", "/a/b\\\tc"},
                                         // Kept in quotes, where a blank at the end survives the
                                         // settings file.
                                         EscapeCase{"/a/Ende ", "/a/Ende' '"},
                                         EscapeCase{"/a/$HOME;*|`id`~", "/a/$HOME;*|`id`~"},
                                         EscapeCase{"/a/Grüße", "/a/Grüße"}, EscapeCase{"", "''"}));

} // namespace
