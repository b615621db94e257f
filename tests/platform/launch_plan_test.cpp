/*
 * Checks how a link becomes a started program, in two stages. planLaunch() only decides: from the
 * link's two parts and a described set of files it returns an action, a target, a program and
 * arguments. openLink() carries such a plan out through three exchangeable starters and turns
 * failures into German messages. The tests replace both edges, the files by a fixed map and the
 * starters by a recorder, so no process is started and no real file is looked up.
 */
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
    // The map is static, so the lookup below can use it without a capture and stays valid after
    // this function has returned. Keys are matched as exact text: a name without a folder, such as
    // "notes.txt", stands for a file in the current directory, and whatever is not listed counts
    // as Missing.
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
    // The search path is a parameter because some tests need a desktop without an opener or with
    // an empty path entry, while the files remain the same.
    return {std::move(searchPath), [](const std::string& path) {
                const auto found = files.find(path);
                return found == files.end() ? FileKind::Missing : found->second;
            }};
}

// A link's two parts and the plan expected for them. The target is what the user meant; the
// program is what would run. They differ for a name found along the path ("prog" becomes
// "/usr/bin/prog") and for Open, where the program is the opener and the target moves into the
// arguments. Where nothing can be started, program and arguments stay empty.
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
    // The default desktop is used for each row, with /usr/local/bin searched before /usr/bin; that
    // order decides which of the two editors is taken.
    const Plan plan =
        launch::planLaunch(QString::fromUtf8(c.file), QString::fromUtf8(c.parameters), desktop());
    EXPECT_EQ(plan.action, c.action);
    EXPECT_EQ(plan.target, c.target);
    EXPECT_EQ(plan.program, c.program);
    EXPECT_EQ(plan.arguments, c.arguments);
}

// A link that begins with "/" reaches the opener as the same text twice.
#define WHOLE(link) link, link

// For a link starting with "/", the first word is the target and the rest are arguments:
// "/home/u/tool -v --out=x.txt" gives the tool and two arguments. Quotes and backslashes group
// words, and '' yields an empty argument. Nothing is expanded, so "$(id)" and ";" arrive as plain
// words. A bare name is tried along the path first, which is why odd.desktop starts as a program.
// An entry given by name is planned without a look at the files, one given by path must exist. An
// unclosed quote stops the plan and returns the whole text as target.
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
        PlanCase{"EntryByName",
                 "org.gnome.Calculator.desktop",
                 "",
                 Action::StartEntry,
                 "org.gnome.Calculator.desktop",
                 "org.gnome.Calculator.desktop",
                 {}},
        PlanCase{"EntryByNameWithFiles",
                 "viewer.desktop",
                 "/home/u/Bilder 'Brief an Oma.odt' https://example.org",
                 Action::StartEntry,
                 "viewer.desktop",
                 "viewer.desktop",
                 {"/home/u/Bilder", "Brief an Oma.odt", "https://example.org"}},
        PlanCase{"EntryByPath",
                 WHOLE("/usr/share/applications/viewer.desktop /home/u/Bilder"),
                 Action::StartEntry,
                 "/usr/share/applications/viewer.desktop",
                 "/usr/share/applications/viewer.desktop",
                 {"/home/u/Bilder"}},
        // Entries on the desktop are often marked executable.
        PlanCase{"ExecutableEntryByPath",
                 WHOLE("/home/u/Schreibtisch/Rechner.desktop"),
                 Action::StartEntry,
                 "/home/u/Schreibtisch/Rechner.desktop",
                 "/home/u/Schreibtisch/Rechner.desktop",
                 {}},
        PlanCase{"MissingEntryByPath",
                 WHOLE("/usr/share/applications/none.desktop"),
                 Action::NotFound,
                 "/usr/share/applications/none.desktop",
                 "",
                 {}},
        PlanCase{"ProgramInPathBeforeEntry",
                 "odd.desktop",
                 "",
                 Action::Start,
                 "odd.desktop",
                 "/usr/bin/odd.desktop",
                 {}},
        PlanCase{"FolderNamedLikeAnEntry",
                 WHOLE("/home/u/alt.desktop"),
                 Action::Open,
                 "/home/u/alt.desktop",
                 "/usr/bin/xdg-open",
                 {"/home/u/alt.desktop"}},
        PlanCase{"OpenQuote",
                 WHOLE("/usr/bin/prog 'abc"),
                 Action::OpenQuote,
                 "/usr/bin/prog 'abc",
                 "",
                 {}},
        PlanCase{
            "OpenQuoteInParameters", "prog", "/x \"abc", Action::OpenQuote, "/x \"abc", "", {}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// The table always uses the default search path, so cases that need another one are written as
// separate tests.
TEST(PlanLaunch, AnEmptyPathEntryIsTheCurrentDirectory) {
    // The doubled colon makes an empty second entry. localtool is not in /usr/bin, and the empty
    // entry then finds it in the current directory. With the default path the same name is only
    // opened as a document.
    const Plan plan = launch::planLaunch("localtool", "", desktop("/usr/bin::/bin"));
    EXPECT_EQ(plan.action, Action::Start);
    EXPECT_EQ(plan.program, "localtool");
}

TEST(PlanLaunch, WithoutAnOpenerDocumentsCannotBeOpened) {
    // /usr/local/bin holds no xdg-open. The folder itself exists, so the answer must be NoOpener
    // and not NotFound, and the target is kept for the message.
    const Plan plan =
        launch::planLaunch("/home/u/Bilder", "/home/u/Bilder", desktop("/usr/local/bin"));
    EXPECT_EQ(plan.action, Action::NoOpener);
    EXPECT_EQ(plan.target, "/home/u/Bilder");
}

// Records what would have been started and answers with set failures; the
// opener's call back is kept, to be made as the opener ends.
struct RecordingStarters {
    // One call of a starter. The field how tells which of the three was used: "start", "open" or
    // "entry"; for an entry, program holds the entry's name or path.
    struct Start {
        std::string how;
        std::string program;
        Words arguments;
    };
    // Filled before the failure is returned, so attempts that fail are counted too.
    std::vector<Start> started;
    // Shared by the program starter and the opener. Unset means success, which is the state unless
    // a test sets it.
    std::optional<std::string> failure;
    // Entries fail in their own way and have a separate answer, so setting one of the two does not
    // affect the other kind of start.
    std::optional<launch::EntryFailure> entryFailure;
    // Empty until an opener has been started. Calling it plays the part of an opener that ran and
    // then ended with a failure.
    std::function<void()> openerFailed;
    std::vector<QString> reports;

    // The three functions hold a pointer to this recorder and read the failures when they are
    // called, not when they are made. The recorder must therefore stay in place for as long as
    // they are used.
    launch::Starters starters() {
        return {[this](const std::string& program, const Words& arguments) {
                    started.push_back({"start", program, arguments});
                    return failure;
                },
                [this](const std::string& program, const Words& arguments,
                       std::function<void()> failed) {
                    started.push_back({"open", program, arguments});
                    // Kept and not called, because a successful start says nothing yet about
                    // whether the target could be opened.
                    openerFailed = std::move(failed);
                    return failure;
                },
                [this](const std::string& entry, const Words& words) {
                    started.push_back({"entry", entry, words});
                    return entryFailure;
                }};
    }

    // Runs the real openLink() with everything around it replaced. Each call makes new starters,
    // but they all add to the same lists. The default search path repeats that of desktop(), so
    // both kinds of test see the same programs.
    void openLink(const char* file, const char* parameters,
                  std::string searchPath = "/usr/local/bin:/usr/bin") {
        launch::openLink(QString::fromUtf8(file), QString::fromUtf8(parameters),
                         desktop(std::move(searchPath)), starters(),
                         [this](const QString& text) { reports.push_back(text); });
    }
};

// A link that can be started, and the one starter call it must lead to.
struct StartCase {
    const char* file;
    const char* parameters;
    const char* how;
    std::string program;
    Words arguments;
};

class OpenLinkStart : public testing::TestWithParam<StartCase> {};

TEST_P(OpenLinkStart, StartsWhatThePlanNamesTheWayItNeedsAndReportsNothing) {
    const StartCase& c = GetParam();
    RecordingStarters recorder;
    recorder.openLink(c.file, c.parameters);
    // An ASSERT, since the lines below index the first element, which an empty list does not have.
    ASSERT_EQ(recorder.started.size(), 1u);
    EXPECT_EQ(recorder.started[0].how, c.how);
    EXPECT_EQ(recorder.started[0].program, c.program);
    EXPECT_EQ(recorder.started[0].arguments, c.arguments);
    // No failure is set in this test, so a report could only come from openLink() itself.
    EXPECT_TRUE(recorder.reports.empty());
}

// One row for each starter. In the first two the quotes are gone by the time the starter is
// called: "/a 'b c'" arrives as the two words "/a" and "b c". A folder arrives as the sole
// argument of the opener.
INSTANTIATE_TEST_SUITE_P(
    Links, OpenLinkStart,
    testing::Values(
        StartCase{"prog", "/a 'b c'", "start", "/usr/bin/prog", {"/a", "b c"}},
        StartCase{"viewer.desktop", "/a 'b c'", "entry", "viewer.desktop", {"/a", "b c"}},
        StartCase{WHOLE("/home/u/Bilder"), "open", "/usr/bin/xdg-open", {"/home/u/Bilder"}}));

TEST(OpenLink, AnOpenerThatFailsIsReportedWhenItEnds) {
    RecordingStarters recorder;
    // The spaces are escaped in the link but plain in the message below, so the report names the
    // path as it was understood and not as it was typed.
    recorder.openLink(WHOLE("/home/u/Brief\\ an\\ Oma.odt"));
    // Calling an empty std::function throws, so the test stops here if the opener was never given
    // its call back.
    ASSERT_TRUE(recorder.openerFailed);
    // The order matters: nothing may be reported while the opener is still running, and exactly
    // one message once it has failed.
    EXPECT_TRUE(recorder.reports.empty());
    recorder.openerFailed();
    EXPECT_EQ(
        recorder.reports,
        std::vector<QString>{"Das Ziel „/home/u/Brief an Oma.odt“ konnte nicht geöffnet werden."});
}

TEST(OpenLink, WithoutAnOpenerSaysWhichProgramIsMissing) {
    RecordingStarters recorder;
    // WHOLE fills the first two parameters and the third replaces the search path by one without
    // xdg-open.
    recorder.openLink(WHOLE("/home/u/Bilder"), "/usr/local/bin");
    // The missing opener is noticed in the plan, before any starter is called.
    EXPECT_TRUE(recorder.started.empty());
    EXPECT_EQ(
        recorder.reports,
        std::vector<QString>{
            "„/home/u/Bilder“ kann nicht geöffnet werden, denn das Programm „xdg-open“ fehlt."});
}

// A link that cannot be opened, together with the failure that the starters are to return. Both
// failures are left unset where the plan itself already fails.
struct FailureCase {
    const char* file;
    const char* parameters;
    std::optional<std::string> startFailure;
    std::optional<launch::EntryFailure> entryFailure;
    const char* message;
    // 0 where the plan found nothing to start, 1 where a starter was called and failed. No failure
    // may lead to a second attempt by another way.
    std::size_t startAttempts;
};

class OpenLinkFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(OpenLinkFailure, GivesTheUserAMessage) {
    const FailureCase& c = GetParam();
    RecordingStarters recorder;
    // Must be set before openLink(), which calls the starter at once and takes its answer from
    // here.
    recorder.failure = c.startFailure;
    recorder.entryFailure = c.entryFailure;
    recorder.openLink(c.file, c.parameters);
    // Comparing the whole list also rules out a second message for the same failure.
    EXPECT_EQ(recorder.reports, std::vector<QString>{QString::fromUtf8(c.message)});
    EXPECT_EQ(recorder.started.size(), c.startAttempts);
}

// A failed plan names the target, a failed start names the program: "prog" is reported as
// "/usr/bin/prog", and a folder whose opener will not start is reported under the opener's path.
// The entry kaputt.desktop is in no file list, yet it counts one attempt, because entries given by
// name are left to the starter to find. The flag in EntryFailure picks the wording: true says that
// the entry is missing or unreadable, false appends the text that came with the failure.
INSTANTIATE_TEST_SUITE_P(
    Failures, OpenLinkFailure,
    testing::Values(
        FailureCase{WHOLE("/opt/none/prog -x"), std::nullopt, std::nullopt,
                    "Das Ziel „/opt/none/prog“ wurde nicht gefunden.", 0},
        FailureCase{"https", "//example.org", std::nullopt, std::nullopt,
                    "Das Ziel „https“ wurde nicht gefunden.", 0},
        FailureCase{WHOLE("/usr/bin/prog \"x"), std::nullopt, std::nullopt,
                    "In „/usr/bin/prog \"x“ fehlt ein schließendes Anführungszeichen.", 0},
        FailureCase{"prog", "", std::string("Der Zugriff wurde verweigert"), std::nullopt,
                    "„/usr/bin/prog“ konnte nicht gestartet werden: Der Zugriff wurde verweigert",
                    1},
        FailureCase{
            WHOLE("/home/u/Bilder"), std::string("Der Zugriff wurde verweigert"), std::nullopt,
            "„/usr/bin/xdg-open“ konnte nicht gestartet werden: Der Zugriff wurde verweigert", 1},
        FailureCase{"kaputt.desktop", "", std::nullopt, launch::EntryFailure{true, {}},
                    "Der Desktop-Eintrag „kaputt.desktop“ fehlt oder kann nicht gelesen werden.",
                    1},
        FailureCase{WHOLE("/usr/share/applications/viewer.desktop"), std::nullopt,
                    launch::EntryFailure{false, "Failed to change to directory “/x”"},
                    "Der Desktop-Eintrag „/usr/share/applications/viewer.desktop“ konnte nicht "
                    "gestartet werden: Failed to change to directory “/x”",
                    1}));

} // namespace
