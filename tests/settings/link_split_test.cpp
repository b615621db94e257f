#include "settings/link_split.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char16_t* link;
    const char16_t* file;
    const char16_t* parameters;
};

class SplitLink : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLink, CutsAtTheFirstSlashTakingTheCharacterBeforeIt) {
    const SplitCase& c = GetParam();
    const LinkParts parts = settings::splitLink(QString::fromUtf16(c.link));
    EXPECT_EQ(parts.file, QString::fromUtf16(c.file));
    EXPECT_EQ(parts.parameters, QString::fromUtf16(c.parameters));
}

INSTANTIATE_TEST_SUITE_P(
    Links, SplitLink,
    testing::Values(
        // Links as Windows writes them, and how the first slash cuts them.
        SplitCase{u"C:\\Programme\\x.exe /min", u"C:\\Programme\\x.exe", u"/min"},
        SplitCase{u"C:\\x.exe /a /b", u"C:\\x.exe", u"/a /b"},
        SplitCase{u"C:\\Programme\\x.exe", u"C:\\Programme\\x.exe", u""},
        SplitCase{u"C:\\Programme\\x.exe/min", u"C:\\Programme\\x.ex", u"/min"},
        SplitCase{u"C:/Programme/x.exe", u"C", u"/Programme/x.exe"},
        SplitCase{u"scheme://host/path", u"scheme", u"//host/path"},
        SplitCase{u"/min", u"/min", u"/min"}, SplitCase{u"Leer", u"Leer", u""},
        SplitCase{u"x /", u"x", u"/"},
        // Nothing is trimmed, and a slash in second place leaves an empty
        // file part.
        SplitCase{u"  a  /b ", u"  a ", u"/b "}, SplitCase{u"a/b", u"", u"/b"},
        SplitCase{u"", u"", u""},
        // A link from the command-line form keeps every later slash and blank.
        SplitCase{u"/usr/bin/prog -a /x", u"/usr/bin/prog -a /x", u"/usr/bin/prog -a /x"},
        // The character before the slash is removed whole, even one outside
        // the basic plane.
        SplitCase{u"Grüße\U0001F600/x", u"Grüße", u"/x"}));

} // namespace
