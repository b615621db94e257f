/*
 * Checks what becomes of a clicked link without touching the disk or starting a process.
 * planLaunch takes a link and its surroundings, here a fixed table of files and a search path, and
 * gives an action with target, program and arguments. openLink carries such a plan out through
 * three starter functions and a report function, which RecordingStarters supplies and whose calls
 * it notes. The tables cover the plans first, then starts that work, then the message for each
 * kind of failure.
 */
#include "platform/posix/launch.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::FileKind;
using platform::Plan;
using Action = Plan::Action;
using Words = std::vector<std::string>;

// A small desktop: two programs of the same name along the path, the
// opener, a document, a folder, and a program and a document in the
// current directory.
platform::Surroundings desktop(std::string searchPath = "/usr/local/bin:/usr/bin") {
    // Static, because the lambda below still reads it after this function has returned.
    static const std::map<std::string, FileKind> files{
        {"/usr/local/bin/editor", FileKind::Executable},
        {"/usr/bin/editor", FileKind::Executable},
        {"/usr/bin/prog", FileKind::Executable},
        {"/usr/bin/xdg-open", FileKind::Executable},
        {"/usr/bin/readme", FileKind::Document},
        {"/home/u/Brief an Oma.odt", FileKind::Document},
        {"/home/u/Bilder", FileKind::Folder},
        {"/home/u/tool", FileKind::Executable},
        {"/usr/bin/odd.desktop", FileKind::Executable},
        {"/usr/share/applications/viewer.desktop", FileKind::Document},
        {"/home/u/Schreibtisch/Rechner.desktop", FileKind::Executable},
        {"/home/u/alt.desktop", FileKind::Folder},
        {"notes.txt", FileKind::Document},
        {"localtool", FileKind::Executable},
    };
    // Paths are compared as exact text. One that is not in the table is missing, and notes.txt or
    // localtool are found only under the bare name, which makes them files of the current
    // directory.
    return {std::move(searchPath), [](const std::string& path) {
                const auto found = files.find(path);
                return found == files.end() ? FileKind::Missing : found->second;
            }};
}

// A link cut at its first "/" after a program or document name.
platform::SystemLink split(const char* file, const char* parameters) {
    // With false the file part is the target as it stands and only the parameters are cut into
    // words. That is why the backslashes of C:\Programme\x.exe survive in the target.
    return {{QString::fromUtf8(file), QString::fromUtf8(parameters)}, false};
}

// A link that begins with "/": the whole link is a command line.
platform::SystemLink whole(const char* link) {
    // With true the text is cut into words once and the first is the target: "/home/u/tool -v"
    // gives the target /home/u/tool and the one argument -v, although both fields hold the full
    // text.
    return {{QString::fromUtf8(link), QString::fromUtf8(link)}, true};
}

struct PlanCase {
    const char* name;
    platform::SystemLink link;
    Action action;
    // The target with its quoting taken off, as messages name it. For an open quote it is the raw
    // text at fault: the whole link, or only its parameters.
    std::string target;
    // What is run: the full path of a name found along the search path, the opener for documents,
    // folders and addresses, or the entry itself. Empty when nothing can be run.
    std::string program;
    // For the opener this is the target alone, so "/usr/bin/readme --all" hands over just
    // /usr/bin/readme.
    Words arguments;
};

class PlanLaunch : public testing::TestWithParam<PlanCase> {};

// The cases fix an order of decisions. An open quote is refused even if the program exists. A bare
// name is looked for as a program along the path first, so odd.desktop is started as a program,
// while viewer.desktop, which is not found there, is started as an entry. A bare entry name is
// passed on without a check, as org.gnome.Calculator.desktop shows; an entry given by path has to
// exist.
TEST_P(PlanLaunch, DecidesWhatToRun) {
    const PlanCase& c = GetParam();
    // The default path has /usr/local/bin before /usr/bin, so editor, which is in both, gives
    // /usr/local/bin/editor.
    const Plan plan = platform::planLaunch(c.link, desktop());
    // An address with a scheme, such as mailto:, is opened although no file of that name exists. A
    // single letter before the colon is no scheme, so C:\Programme\x.exe is looked up as a file
    // and not found.
    EXPECT_EQ(plan.action, c.action);
    EXPECT_EQ(plan.target, c.target);
    EXPECT_EQ(plan.program, c.program);
    EXPECT_EQ(plan.arguments, c.arguments);
}

// A link that begins with "/" reaches the opener as the same text twice.

INSTANTIATE_TEST_SUITE_P(
    Links, PlanLaunch,
    testing::Values(
        PlanCase{"PathWithArguments",
                 whole("/home/u/tool -v --out=x.txt"),
                 Action::Start,
                 "/home/u/tool",
                 "/home/u/tool",
                 {"-v", "--out=x.txt"}},
        PlanCase{"NameFoundInPath",
                 split("prog", "/daten/a /daten/b"),
                 Action::Start,
                 "prog",
                 "/usr/bin/prog",
                 {"/daten/a", "/daten/b"}},
        PlanCase{
            "NameWithoutParameters", split("prog", ""), Action::Start, "prog", "/usr/bin/prog", {}},
        PlanCase{"FirstOfTwoInPath",
                 split("editor", ""),
                 Action::Start,
                 "editor",
                 "/usr/local/bin/editor",
                 {}},
        PlanCase{"QuotedWords",
                 whole("/usr/bin/prog \"zwei Wörter\" 'a \"b\"' c\\ d ''"),
                 Action::Start,
                 "/usr/bin/prog",
                 "/usr/bin/prog",
                 {"zwei Wörter", "a \"b\"", "c d", ""}},
        PlanCase{"QuotedTarget",
                 whole("'/home/u/Brief an Oma.odt'"),
                 Action::Open,
                 "/home/u/Brief an Oma.odt",
                 "/usr/bin/xdg-open",
                 {"/home/u/Brief an Oma.odt"}},
        PlanCase{"ShellTextStaysLiteral",
                 whole("/usr/bin/prog $HOME ; rm -rf * | `id` $(id) && x>y"),
                 Action::Start,
                 "/usr/bin/prog",
                 "/usr/bin/prog",
                 {"$HOME", ";", "rm", "-rf", "*", "|", "`id`", "$(id)", "&&", "x>y"}},
        PlanCase{"ParametersAreWordsToo",
                 split("prog", "/a;b 'c d'"),
                 Action::Start,
                 "prog",
                 "/usr/bin/prog",
                 {"/a;b", "c d"}},
        PlanCase{"DocumentIgnoresArguments",
                 whole("/usr/bin/readme --all"),
                 Action::Open,
                 "/usr/bin/readme",
                 "/usr/bin/xdg-open",
                 {"/usr/bin/readme"}},
        PlanCase{"Folder",
                 whole("/home/u/Bilder"),
                 Action::Open,
                 "/home/u/Bilder",
                 "/usr/bin/xdg-open",
                 {"/home/u/Bilder"}},
        PlanCase{"DocumentInCurrentDirectory",
                 split("notes.txt", ""),
                 Action::Open,
                 "notes.txt",
                 "/usr/bin/xdg-open",
                 {"notes.txt"}},
        // As in a shell, a program in the current directory needs a path.
        PlanCase{"ProgramInCurrentDirectoryIsOpened",
                 split("localtool", ""),
                 Action::Open,
                 "localtool",
                 "/usr/bin/xdg-open",
                 {"localtool"}},
        PlanCase{"AddressWithScheme",
                 split("mailto:someone@example.org", ""),
                 Action::Open,
                 "mailto:someone@example.org",
                 "/usr/bin/xdg-open",
                 {"mailto:someone@example.org"}},
        PlanCase{"AddressGivenWhole",
                 whole("https://example.org/a b"),
                 Action::Open,
                 "https://example.org/a",
                 "/usr/bin/xdg-open",
                 {"https://example.org/a"}},
        // What the split leaves of a web address typed as it is.
        PlanCase{
            "SplitWebAddress", split("https", "//example.org"), Action::NotFound, "https", "", {}},
        PlanCase{
            "MissingPath", whole("/opt/none/prog -x"), Action::NotFound, "/opt/none/prog", "", {}},
        PlanCase{"MissingName", split("nosuchprog", "/x"), Action::NotFound, "nosuchprog", "", {}},
        PlanCase{"DriveLetterIsNoScheme",
                 split("C:\\Programme\\x.exe", "/min"),
                 Action::NotFound,
                 "C:\\Programme\\x.exe",
                 "",
                 {}},
        PlanCase{"EmptyLink", split("", ""), Action::NotFound, "", "", {}},
        PlanCase{"EntryByName",
                 split("org.gnome.Calculator.desktop", ""),
                 Action::StartEntry,
                 "org.gnome.Calculator.desktop",
                 "org.gnome.Calculator.desktop",
                 {}},
        PlanCase{"EntryByNameWithFiles",
                 split("viewer.desktop", "/home/u/Bilder 'Brief an Oma.odt' https://example.org"),
                 Action::StartEntry,
                 "viewer.desktop",
                 "viewer.desktop",
                 {"/home/u/Bilder", "Brief an Oma.odt", "https://example.org"}},
        PlanCase{"EntryByPath",
                 whole("/usr/share/applications/viewer.desktop /home/u/Bilder"),
                 Action::StartEntry,
                 "/usr/share/applications/viewer.desktop",
                 "/usr/share/applications/viewer.desktop",
                 {"/home/u/Bilder"}},
        // Entries on the desktop are often marked executable.
        PlanCase{"ExecutableEntryByPath",
                 whole("/home/u/Schreibtisch/Rechner.desktop"),
                 Action::StartEntry,
                 "/home/u/Schreibtisch/Rechner.desktop",
                 "/home/u/Schreibtisch/Rechner.desktop",
                 {}},
        PlanCase{"MissingEntryByPath",
                 whole("/usr/share/applications/none.desktop"),
                 Action::NotFound,
                 "/usr/share/applications/none.desktop",
                 "",
                 {}},
        PlanCase{"ProgramInPathBeforeEntry",
                 split("odd.desktop", ""),
                 Action::Start,
                 "odd.desktop",
                 "/usr/bin/odd.desktop",
                 {}},
        PlanCase{"FolderNamedLikeAnEntry",
                 whole("/home/u/alt.desktop"),
                 Action::Open,
                 "/home/u/alt.desktop",
                 "/usr/bin/xdg-open",
                 {"/home/u/alt.desktop"}},
        PlanCase{"OpenQuote",
                 whole("/usr/bin/prog 'abc"),
                 Action::OpenQuote,
                 "/usr/bin/prog 'abc",
                 "",
                 {}},
        PlanCase{"OpenQuoteInParameters",
                 split("prog", "/x \"abc"),
                 Action::OpenQuote,
                 "/x \"abc",
                 "",
                 {}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST(PlanLaunch, AnEmptyPathEntryIsTheCurrentDirectory) {
    // The empty piece between the two colons counts as a directory to search. localtool is found
    // there and started, while with the default path the same link is only opened as a document.
    const Plan plan = platform::planLaunch(split("localtool", ""), desktop("/usr/bin::/bin"));
    EXPECT_EQ(plan.action, Action::Start);
    EXPECT_EQ(plan.program, "localtool");
}

TEST(PlanLaunch, WithoutAnOpenerDocumentsCannotBeOpened) {
    // In the table /usr/local/bin holds only editor; the opener is in /usr/bin and thus out of
    // reach.
    const Plan plan = platform::planLaunch(whole("/home/u/Bilder"), desktop("/usr/local/bin"));
    EXPECT_EQ(plan.action, Action::NoOpener);
    // The target stays filled in although nothing can be run, because the message has to name it.
    EXPECT_EQ(plan.target, "/home/u/Bilder");
}

// Records what would have been started and answers with set failures; the
// opener's call back is kept, to be made as the opener ends.
struct RecordingStarters {
    struct Start {
        // Which of the three starters was called: start, open or entry.
        std::string how;
        std::string program;
        Words arguments;
    };
    std::vector<Start> started;
    // Answer of the program starter and the opener starter alike; nullopt means that the start
    // worked.
    std::optional<std::string> failure;
    // Answer of the entry starter alone, which also tells an unreadable entry from a start that
    // failed.
    std::optional<platform::EntryFailure> entryFailure;
    // Empty until the opener starter has been called. A test makes this call itself, because an
    // opener can fail long after openLink has returned.
    std::function<void()> openerFailed;
    std::vector<QString> reports;

    // The functions are told apart by position: program, opener, entry. They hold this, so the
    // recorder has to stay alive and in its place while they can still be called.
    platform::Starters starters() {
        return {[this](const std::string& program, const Words& arguments) {
                    started.push_back({"start", program, arguments});
                    return failure;
                },
                [this](const std::string& program, const Words& arguments,
                       std::function<void()> failed) {
                    // Noted before the answer is given, so a start that is set to fail still
                    // counts as an attempt.
                    started.push_back({"open", program, arguments});
                    openerFailed = std::move(failed);
                    return failure;
                },
                [this](const std::string& entry, const Words& words) {
                    started.push_back({"entry", entry, words});
                    return entryFailure;
                }};
    }

    void openLink(const platform::SystemLink& link,
                  std::string searchPath = "/usr/local/bin:/usr/bin") {
        // The real openLink runs here; only the files, the starters and the report come from the
        // test. Reports are kept in the order in which they arrive.
        platform::openLink(link, desktop(std::move(searchPath)), starters(),
                           [this](const QString& text) { reports.push_back(text); });
    }
};

struct StartCase {
    platform::SystemLink link;
    // The starter that has to be used, in the words that RecordingStarters notes.
    const char* how;
    std::string program;
    Words arguments;
};

class OpenLinkStart : public testing::TestWithParam<StartCase> {};

TEST_P(OpenLinkStart, StartsWhatThePlanNamesTheWayItNeedsAndReportsNothing) {
    const StartCase& c = GetParam();
    RecordingStarters recorder;
    recorder.openLink(c.link);
    // Exactly one call: a target that was started one way must not be tried another way as well.
    ASSERT_EQ(recorder.started.size(), 1u);
    EXPECT_EQ(recorder.started[0].how, c.how);
    EXPECT_EQ(recorder.started[0].program, c.program);
    EXPECT_EQ(recorder.started[0].arguments, c.arguments);
    // No failure was set and the opener's call back was not made, so a text here would be a false
    // alarm.
    EXPECT_TRUE(recorder.reports.empty());
}

// One case for each starter. The quoted 'b c' has to arrive as one word both at a program and at
// an entry.
INSTANTIATE_TEST_SUITE_P(
    Links, OpenLinkStart,
    testing::Values(
        StartCase{split("prog", "/a 'b c'"), "start", "/usr/bin/prog", {"/a", "b c"}},
        StartCase{split("viewer.desktop", "/a 'b c'"), "entry", "viewer.desktop", {"/a", "b c"}},
        StartCase{whole("/home/u/Bilder"), "open", "/usr/bin/xdg-open", {"/home/u/Bilder"}}));

TEST(OpenLink, AnOpenerThatFailsIsReportedWhenItEnds) {
    RecordingStarters recorder;
    // The backslashes join three words into one target; the message below has to show it without
    // them.
    recorder.openLink(whole("/home/u/Brief\\ an\\ Oma.odt"));
    // Calling an empty std::function would throw, so the test stops here if none was handed over.
    ASSERT_TRUE(recorder.openerFailed);
    // The opener has been started and has not ended yet, so there is nothing to report so far.
    EXPECT_TRUE(recorder.reports.empty());
    // Plays the moment at which the opener ends with a failure.
    recorder.openerFailed();
    EXPECT_EQ(
        recorder.reports,
        std::vector<QString>{"Das Ziel „/home/u/Brief an Oma.odt“ konnte nicht geöffnet werden."});
}

TEST(OpenLink, WithoutAnOpenerSaysWhichProgramIsMissing) {
    RecordingStarters recorder;
    // With this search path the plan finds no opener, so no starter may be called and the message
    // names the missing program along with the target.
    recorder.openLink(whole("/home/u/Bilder"), "/usr/local/bin");
    EXPECT_TRUE(recorder.started.empty());
    EXPECT_EQ(
        recorder.reports,
        std::vector<QString>{
            "„/home/u/Bilder“ kann nicht geöffnet werden, denn das Programm „xdg-open“ fehlt."});
}

struct FailureCase {
    platform::SystemLink link;
    // Handed out by the program and opener starters. It stays empty where the link fails before a
    // start or is an entry.
    std::optional<std::string> startFailure;
    // The flag picks the message: true gives the fixed text about an unreadable entry, false gives
    // the one that ends with the reason in the second field.
    std::optional<platform::EntryFailure> entryFailure;
    const char* message;
    // 0 where the plan already rules out a start, 1 where a starter was called and failed. A
    // failed start is not tried again.
    std::size_t startAttempts;
};

class OpenLinkFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(OpenLinkFailure, GivesTheUserAMessage) {
    const FailureCase& c = GetParam();
    RecordingStarters recorder;
    // The answers have to be set before openLink, since the starters give them while it runs.
    recorder.failure = c.startFailure;
    recorder.entryFailure = c.entryFailure;
    recorder.openLink(c.link);
    // The whole list is compared, so a second message about the same failure is an error too.
    EXPECT_EQ(recorder.reports, std::vector<QString>{QString::fromUtf8(c.message)});
    EXPECT_EQ(recorder.started.size(), c.startAttempts);
}

// The first three links fail in planning. When a start fails, the message names the program that
// was run and not the link: for the folder /home/u/Bilder that is /usr/bin/xdg-open. For entries
// it names the entry as it was given, a bare name or a path.
INSTANTIATE_TEST_SUITE_P(
    Failures, OpenLinkFailure,
    testing::Values(
        FailureCase{whole("/opt/none/prog -x"), std::nullopt, std::nullopt,
                    "Das Ziel „/opt/none/prog“ wurde nicht gefunden.", 0},
        FailureCase{split("https", "//example.org"), std::nullopt, std::nullopt,
                    "Das Ziel „https“ wurde nicht gefunden.", 0},
        FailureCase{whole("/usr/bin/prog \"x"), std::nullopt, std::nullopt,
                    "In „/usr/bin/prog \"x“ fehlt ein schließendes Anführungszeichen.", 0},
        FailureCase{split("prog", ""), std::string("Der Zugriff wurde verweigert"), std::nullopt,
                    "„/usr/bin/prog“ konnte nicht gestartet werden: Der Zugriff wurde verweigert",
                    1},
        FailureCase{
            whole("/home/u/Bilder"), std::string("Der Zugriff wurde verweigert"), std::nullopt,
            "„/usr/bin/xdg-open“ konnte nicht gestartet werden: Der Zugriff wurde verweigert", 1},
        FailureCase{split("kaputt.desktop", ""), std::nullopt, platform::EntryFailure{true, {}},
                    "Der Desktop-Eintrag „kaputt.desktop“ fehlt oder kann nicht gelesen werden.",
                    1},
        FailureCase{whole("/usr/share/applications/viewer.desktop"), std::nullopt,
                    platform::EntryFailure{false, "Failed to change to directory “/x”"},
                    "Der Desktop-Eintrag „/usr/share/applications/viewer.desktop“ konnte nicht "
                    "gestartet werden: Failed to change to directory “/x”",
                    1}));

} // namespace
