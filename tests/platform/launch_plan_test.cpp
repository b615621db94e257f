#include "launch.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using launch::FileKind;
using launch::Plan;
using Action = Plan::Action;
using Words = std::vector<std::string>;

// A small desktop: two programs of the same name along the path, the
// opener, a document, a folder, and a program and a document in the
// current directory.
launch::Surroundings desktop(std::string searchPath = "/usr/local/bin:/usr/bin") {
    static const std::map<std::string, FileKind> files{
        {"/usr/local/bin/editor", FileKind::Executable},
        {"/usr/bin/editor", FileKind::Executable},
        {"/usr/bin/prog", FileKind::Executable},
        {"/usr/bin/xdg-open", FileKind::Executable},
        {"/usr/bin/readme", FileKind::Document},
        {"/home/u/Brief an Oma.odt", FileKind::Document},
        {"/home/u/Bilder", FileKind::Folder},
        {"/home/u/tool", FileKind::Executable},
        {"notes.txt", FileKind::Document},
        {"localtool", FileKind::Executable},
    };
    return {std::move(searchPath), [](const std::string& path) {
                const auto found = files.find(path);
                return found == files.end() ? FileKind::Missing : found->second;
            }};
}

struct PlanCase {
    const char* name;
    const char* file;
    const char* parameters;
    Action action;
    std::string target;
    std::string program;
    Words arguments;
};

class PlanLaunch : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanLaunch, DecidesWhatToRun) {
    const PlanCase& c = GetParam();
    const Plan plan =
        launch::planLaunch(QString::fromUtf8(c.file), QString::fromUtf8(c.parameters), desktop());
    EXPECT_EQ(plan.action, c.action);
    EXPECT_EQ(plan.target, c.target);
    EXPECT_EQ(plan.program, c.program);
    EXPECT_EQ(plan.arguments, c.arguments);
}

// A link that begins with "/" reaches the opener as the same text twice.
#define WHOLE(link) link, link

INSTANTIATE_TEST_SUITE_P(
    Links, PlanLaunch,
    testing::Values(
        PlanCase{"PathWithArguments",
                 WHOLE("/home/u/tool -v --out=x.txt"),
                 Action::Start,
                 "/home/u/tool",
                 "/home/u/tool",
                 {"-v", "--out=x.txt"}},
        PlanCase{"NameFoundInPath",
                 "prog",
                 "/daten/a /daten/b",
                 Action::Start,
                 "prog",
                 "/usr/bin/prog",
                 {"/daten/a", "/daten/b"}},
        PlanCase{"NameWithoutParameters", "prog", "", Action::Start, "prog", "/usr/bin/prog", {}},
        PlanCase{
            "FirstOfTwoInPath", "editor", "", Action::Start, "editor", "/usr/local/bin/editor", {}},
        PlanCase{"QuotedWords",
                 WHOLE("/usr/bin/prog \"zwei Wörter\" 'a \"b\"' c\\ d ''"),
                 Action::Start,
                 "/usr/bin/prog",
                 "/usr/bin/prog",
                 {"zwei Wörter", "a \"b\"", "c d", ""}},
        PlanCase{"QuotedTarget",
                 WHOLE("'/home/u/Brief an Oma.odt'"),
                 Action::Open,
                 "/home/u/Brief an Oma.odt",
                 "/usr/bin/xdg-open",
                 {"/home/u/Brief an Oma.odt"}},
        PlanCase{"ShellTextStaysLiteral",
                 WHOLE("/usr/bin/prog $HOME ; rm -rf * | `id` $(id) && x>y"),
                 Action::Start,
                 "/usr/bin/prog",
                 "/usr/bin/prog",
                 {"$HOME", ";", "rm", "-rf", "*", "|", "`id`", "$(id)", "&&", "x>y"}},
        PlanCase{"ParametersAreWordsToo",
                 "prog",
                 "/a;b 'c d'",
                 Action::Start,
                 "prog",
                 "/usr/bin/prog",
                 {"/a;b", "c d"}},
        PlanCase{"DocumentIgnoresArguments",
                 WHOLE("/usr/bin/readme --all"),
                 Action::Open,
                 "/usr/bin/readme",
                 "/usr/bin/xdg-open",
                 {"/usr/bin/readme"}},
        PlanCase{"Folder",
                 WHOLE("/home/u/Bilder"),
                 Action::Open,
                 "/home/u/Bilder",
                 "/usr/bin/xdg-open",
                 {"/home/u/Bilder"}},
        PlanCase{"DocumentInCurrentDirectory",
                 "notes.txt",
                 "",
                 Action::Open,
                 "notes.txt",
                 "/usr/bin/xdg-open",
                 {"notes.txt"}},
        // As in a shell, a program in the current directory needs a path.
        PlanCase{"ProgramInCurrentDirectoryIsOpened",
                 "localtool",
                 "",
                 Action::Open,
                 "localtool",
                 "/usr/bin/xdg-open",
                 {"localtool"}},
        PlanCase{"AddressWithScheme",
                 "mailto:someone@example.org",
                 "",
                 Action::Open,
                 "mailto:someone@example.org",
                 "/usr/bin/xdg-open",
                 {"mailto:someone@example.org"}},
        PlanCase{"AddressGivenWhole",
                 WHOLE("https://example.org/a b"),
                 Action::Open,
                 "https://example.org/a",
                 "/usr/bin/xdg-open",
                 {"https://example.org/a"}},
        // What the split leaves of a web address typed as it is.
        PlanCase{"SplitWebAddress", "https", "//example.org", Action::NotFound, "https", "", {}},
        PlanCase{
            "MissingPath", WHOLE("/opt/none/prog -x"), Action::NotFound, "/opt/none/prog", "", {}},
        PlanCase{"MissingName", "nosuchprog", "/x", Action::NotFound, "nosuchprog", "", {}},
        PlanCase{"DriveLetterIsNoScheme",
                 "C:\\Programme\\x.exe",
                 "/min",
                 Action::NotFound,
                 "C:\\Programme\\x.exe",
                 "",
                 {}},
        PlanCase{"EmptyLink", "", "", Action::NotFound, "", "", {}},
        PlanCase{"OpenQuote",
                 WHOLE("/usr/bin/prog 'abc"),
                 Action::OpenQuote,
                 "/usr/bin/prog 'abc",
                 "",
                 {}},
        PlanCase{
            "OpenQuoteInParameters", "prog", "/x \"abc", Action::OpenQuote, "/x \"abc", "", {}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST(PlanLaunch, AnEmptyPathEntryIsTheCurrentDirectory) {
    const Plan plan = launch::planLaunch("localtool", "", desktop("/usr/bin::/bin"));
    EXPECT_EQ(plan.action, Action::Start);
    EXPECT_EQ(plan.program, "localtool");
}

TEST(PlanLaunch, WithoutAnOpenerDocumentsCannotBeOpened) {
    const Plan plan =
        launch::planLaunch("/home/u/Bilder", "/home/u/Bilder", desktop("/usr/local/bin"));
    EXPECT_EQ(plan.action, Action::NoOpener);
    EXPECT_EQ(plan.target, "/home/u/Bilder");
}

// Records what would have been started and answers with a set failure.
struct RecordingStarter {
    std::vector<std::pair<std::string, Words>> started;
    std::optional<std::string> failure;

    launch::Starter starter() {
        return [this](const std::string& program, const Words& arguments) {
            started.emplace_back(program, arguments);
            return failure;
        };
    }
};

TEST(OpenLink, StartsWhatThePlanNamesAndReportsNothing) {
    RecordingStarter recorder;
    EXPECT_EQ(launch::openLink("prog", "/a 'b c'", desktop(), recorder.starter()), std::nullopt);
    ASSERT_EQ(recorder.started.size(), 1u);
    EXPECT_EQ(recorder.started[0].first, "/usr/bin/prog");
    EXPECT_EQ(recorder.started[0].second, (Words{"/a", "b c"}));
}

struct FailureCase {
    const char* file;
    const char* parameters;
    std::optional<std::string> startFailure;
    const char* message;
    std::size_t startAttempts;
};

class OpenLinkFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(OpenLinkFailure, GivesTheUserAMessage) {
    const FailureCase& c = GetParam();
    RecordingStarter recorder;
    recorder.failure = c.startFailure;
    const auto message = launch::openLink(
        QString::fromUtf8(c.file), QString::fromUtf8(c.parameters), desktop(), recorder.starter());
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    EXPECT_EQ(recorder.started.size(), c.startAttempts);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, OpenLinkFailure,
    testing::Values(
        FailureCase{WHOLE("/opt/none/prog -x"), std::nullopt,
                    "Das Ziel „/opt/none/prog“ wurde nicht gefunden.", 0},
        FailureCase{"https", "//example.org", std::nullopt,
                    "Das Ziel „https“ wurde nicht gefunden.", 0},
        FailureCase{WHOLE("/usr/bin/prog \"x"), std::nullopt,
                    "In „/usr/bin/prog \"x“ fehlt ein schließendes Anführungszeichen.", 0},
        FailureCase{"prog", "", std::string("Der Zugriff wurde verweigert"),
                    "„/usr/bin/prog“ konnte nicht gestartet werden: Der Zugriff wurde verweigert",
                    1}));

} // namespace
