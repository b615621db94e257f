#include "text_encoding.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

struct EncodingCase {
    std::string bytes;
    QString expected;
};

class StoredTextDecoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(StoredTextDecoding, ReadsUtf8OrWindows1252) {
    EXPECT_EQ(decodeStoredText(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ValidUtf8, StoredTextDecoding,
    testing::Values(EncodingCase{"Editor", u"Editor"_s}, EncodingCase{"", QString()},
                    EncodingCase{"\xC3\x9C"
                                 "ber",
                                 u"Über"_s},
                    EncodingCase{"Gr\xC3\xBC\xC3\x9F"
                                 "e \xE2\x82\xAC",
                                 u"Grüße €"_s},
                    EncodingCase{"\xF0\x9D\x84\x9E", QString::fromUcs4(U"\U0001D11E")}));

// Anything that is not well-formed UTF-8 is Windows-1252, byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, StoredTextDecoding,
    testing::Values(EncodingCase{"\xDC"
                                 "ber",
                                 u"Über"_s},
                    EncodingCase{"Gr\xFC\xDF"
                                 "e",
                                 u"Grüße"_s},
                    EncodingCase{"\x80 \x84\x93\x94 \x96 \x9F", u"€ „“” – Ÿ"_s},
                    EncodingCase{"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"_s},
                    // overlong "/", an encoded surrogate, a sequence cut short
                    EncodingCase{"\xC0\xAF", u"À¯"_s}, EncodingCase{"\xED\xA0\x80", u"í\u00A0€"_s},
                    EncodingCase{"ab\xC3", u"abÃ"_s},
                    EncodingCase{"\xF4\x90\x80\x80", u"ô\u0090€€"_s}));

} // namespace
