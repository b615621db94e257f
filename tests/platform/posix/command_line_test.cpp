#include "platform/posix/launch.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    const char16_t* link;
    bool commandLine;
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// Only a link that begins with "/" is a path here and so a command line;
// every other one is a file part and parameters, as the settings cut it.
TEST_P(CommandLine, IsALinkThatBeginsWithASlash) {
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(platform::readLink(settings::splitLink(QString::fromUtf16(c.link))).commandLine,
              c.commandLine);
}

INSTANTIATE_TEST_SUITE_P(
    Links, CommandLine,
    testing::Values(CommandLineCase{u"/min", true}, CommandLineCase{u"/usr/bin/prog -a /x", true},
                    CommandLineCase{u"C:\\Programme\\x.exe /min", false},
                    CommandLineCase{u"C:/Programme/x.exe", false},
                    CommandLineCase{u"scheme://host/path", false}, CommandLineCase{u"a/b", false},
                    CommandLineCase{u" /b", false}, CommandLineCase{u"x /", false},
                    CommandLineCase{u"Leer", false}, CommandLineCase{u"", false}));

} // namespace
