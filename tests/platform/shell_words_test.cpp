/*
 * Checks how launch::splitWords cuts a command line into words: quotes and backslashes work as in
 * a shell, but variables, patterns and commands stay plain text. A table feeds the parameterised
 * test, and a separate test covers lines that yield no value at all.
 */
#include "shell_words.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct WordsCase {
    const char* line;
    Words words;
};

class SplitWords : public testing::TestWithParam<WordsCase> {};

TEST_P(SplitWords, FollowsShellQuotingWithoutExpanding) {
    const auto words = launch::splitWords(GetParam().line);
    // A line of blanks passes here too: it gives a value holding an empty list.
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, GetParam().words);
}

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
    for (const char* line : {"'abc", "x \"abc", "\"abc\\\"", "\"ends in\\"})
        EXPECT_FALSE(launch::splitWords(line).has_value()) << line;
}

} // namespace
