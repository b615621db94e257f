/*
 * Feeds stored texts one by one to settings::parseIniInteger and compares each result with an
 * expected number. The value lists share one parameterised test body, so a new case is just one
 * more pair of text and number.
 */
#include "settings/ini_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// No stored text below spells 4711, so this result can only mean that the text was rejected.
constexpr std::int32_t Fallback = 4711;

struct IntegerCase {
    std::string stored;
    // Fallback here means the text is rejected whole: "31px" gives 4711, not 31.
    std::int32_t expected;
};

class IntegerReading : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerReading, ConvertsOrFallsBack) {
    EXPECT_EQ(settings::parseIniInteger(GetParam().stored, Fallback), GetParam().expected)
        << "stored text: \"" << GetParam().stored << "\"";
}

// The sign stands before the marker, so "-0x10" is -16. Leading zeros do not use up the width:
// "$00000000FF" has ten digits and still gives 255.
INSTANTIATE_TEST_SUITE_P(HexMarkersAndBlanks, IntegerReading,
                         testing::Values(IntegerCase{"0x1F", 31}, IntegerCase{"0X1F", 31},
                                         IntegerCase{"$1F", 31}, IntegerCase{"x1F", 31},
                                         IntegerCase{"X1f", 31}, IntegerCase{"  31", 31},
                                         IntegerCase{"  0x1F", 31}, IntegerCase{"-0x10", -16},
                                         IntegerCase{"$00000000FF", 255},
                                         IntegerCase{"0x", Fallback}, IntegerCase{"$", Fallback},
                                         IntegerCase{"0x1G", Fallback},
                                         IntegerCase{"\t31", Fallback}));

// Hex is read as a 32-bit pattern, so $FFFFFFFF is -1, and negating $80000000 wraps back to
// INT32_MIN. Decimal stops at the signed limits: 2147483648 is rejected. "0031" is 31, not octal
// 25.
INSTANTIATE_TEST_SUITE_P(
    SignsAndRange, IntegerReading,
    testing::Values(IntegerCase{"+7", 7}, IntegerCase{"-2147483648", INT32_MIN},
                    IntegerCase{"2147483647", INT32_MAX}, IntegerCase{"2147483648", Fallback},
                    IntegerCase{"-2147483649", Fallback}, IntegerCase{"99999999999", Fallback},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", INT32_MIN},
                    IntegerCase{"-$80000000", INT32_MIN}, IntegerCase{"-$10", -16},
                    IntegerCase{"+$10", 16}, IntegerCase{"$123456789", Fallback},
                    IntegerCase{"-16777201", -16777201}, IntegerCase{"0031", 31},
                    IntegerCase{"--1", Fallback}, IntegerCase{"+-1", Fallback},
                    IntegerCase{"- 1", Fallback}, IntegerCase{"$-1", Fallback}));

// Blanks are accepted only in front: "31 " is rejected although "  31" reads as 31.
INSTANTIATE_TEST_SUITE_P(NotANumber, IntegerReading,
                         testing::Values(IntegerCase{"", Fallback}, IntegerCase{"   ", Fallback},
                                         IntegerCase{"-", Fallback}, IntegerCase{"31px", Fallback},
                                         IntegerCase{"31 ", Fallback}, IntegerCase{"3 1", Fallback},
                                         IntegerCase{"true", Fallback},
                                         IntegerCase{"1.5", Fallback},
                                         IntegerCase{"0x1F ", Fallback}));

} // namespace
