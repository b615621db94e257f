/*
 * Runs stored bytes through the decoder and compares the result with the expected UTF-8. One group
 * of cases is well-formed UTF-8 and must come back unchanged; the other is not and must be read as
 * Windows-1252.
 */
#include "settings/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EncodingCase {
    std::string bytes;
    std::string expected; // in UTF-8
};

class StoredTextDecoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(StoredTextDecoding, ReadsUtf8OrWindows1252) {
    // Declared outside the call, so that it still exists while the result is compared.
    std::string buffer;
    EXPECT_EQ(settings::storedTextInUtf8(GetParam().bytes, buffer), GetParam().expected);
}

// Some literals are split because a hex escape takes in all hex digits that follow it: in one
// piece, "\x9C" and "ber" would begin with the single number 9CBE, too large for a char.
INSTANTIATE_TEST_SUITE_P(ValidUtf8, StoredTextDecoding,
                         testing::Values(EncodingCase{"Editor", "Editor"}, EncodingCase{"", ""},
                                         EncodingCase{"\xC3\x9C"
                                                      "ber",
                                                      "Über"},
                                         EncodingCase{"Gr\xC3\xBC\xC3\x9F"
                                                      "e \xE2\x82\xAC",
                                                      "Grüße €"},
                                         EncodingCase{"\xF0\x9D\x84\x9E", "\U0001D11E"}));

// Anything that is not well-formed UTF-8 is Windows-1252, byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, StoredTextDecoding,
    testing::Values(EncodingCase{"\xDC"
                                 "ber",
                                 "Über"},
                    EncodingCase{"Gr\xFC\xDF"
                                 "e",
                                 "Grüße"},
                    EncodingCase{"\x80 \x84\x93\x94 \x96 \x9F", "€ „“” – Ÿ"},
                    EncodingCase{"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
                    // overlong "/", an encoded surrogate, a sequence cut short
                    EncodingCase{"\xC0\xAF", "À¯"}, EncodingCase{"\xED\xA0\x80", "í\u00A0€"},
                    EncodingCase{"ab\xC3", "abÃ"}, EncodingCase{"\xF4\x90\x80\x80", "ô\u0090€€"}));

} // namespace
