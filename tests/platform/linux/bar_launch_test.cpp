/*
 * Clicks shortcuts in a real bar window and checks what gets started, opened or reported. Each
 * test writes a settings file through its services object, lets startBar build and load a bar from
 * it, clicks the only button and then looks at the recorded messages or links. Tests that need
 * real processes use RealLinks and small shell scripts, which write their record under a temporary
 * name and rename it, so that the polling waitForRecord cannot read half a file. The services
 * object and the settings have to come before startBar.
 */
#include "bar/bar_window.h"
#include "platform/desktop_services.h"
#include "platform/services.h"
#include "settings/ini_file.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"
#include "support/zero_separated.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The test's own program folder and message boxes, but the desktop's real
// way of opening links.
struct RealLinks : FakeServices {
    platform::DesktopServices desktop;
    // Only this call goes to the real desktop. What it has to report still arrives in the fake's
    // messages, which the tests below count on.
    void openLink(QWidget* owner, const LinkParts& link) override { desktop.openLink(owner, link); }
};

// The store holds nothing but where the settings file is found, so one
// serves every bar of the test.
std::unique_ptr<BarWindow> startBar() {
    // Built on the first call and kept until the program ends, so it outlives each bar made here.
    static EntryStore store{platform::settingsPath};
    auto bar = std::make_unique<BarWindow>(store, [] { return false; });
    bar->load();
    bar->show();
    return bar;
}

// The one shortcut button that the test's file places.
QAbstractButton* onlyShortcut(const BarWindow& bar) {
    const std::vector<LookButton*> buttons = shortcutButtons(bar);
    // Null for no button as well as for several, so a test that asserts on the result stops before
    // it clicks the wrong one.
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

std::string entryFile(const std::string& link) {
    // Anzahl and the section number belong together: one entry, so 1 and Button_1. The link goes
    // in as it is and has to stay on one line.
    return "[Buttons]\r\nAnzahl=1\r\n[Button_1]\r\nText=Los\r\nLink=" + link + "\r\n";
}

// The path written so that the shell quoting of a link leaves it as it is.
std::string escaped(const QString& path) {
    std::string out;
    for (const char c : path.toStdString()) {
        // Works byte by byte: /tmp/a-b.c becomes /tmp/a\-b\.c. The cast is needed because isalnum
        // does not accept the negative values that bytes above 127 have where char is signed.
        if (c != '/' && !std::isalnum(static_cast<unsigned char>(c)))
            out += '\\';
        out += c;
    }
    return out;
}

// The record that the started script leaves; empty when it never comes.
std::string waitForRecord(const QString& path) {
    // At most 1000 rounds of 10 ms, about ten seconds. qWait keeps Qt's events running meanwhile,
    // which a plain sleep would not.
    for (int i = 0; i < 1000 && !QFile::exists(path); ++i)
        QTest::qWait(10);
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(BarLaunch, AClickStartsTheProgramWithExactlyItsArguments) {
    RealLinks services;
    QTemporaryDir scripts;
    QTemporaryDir workDir;
    const QString script = scripts.filePath("record");
    // Directory, process id and arguments each end with a zero byte, so that empty arguments and
    // those with blanks can still be told apart.
    std::ofstream(script.toStdString()) << "#!/bin/sh\n"
                                           "out=\"$(dirname \"$0\")/out\"\n"
                                           "{ printf '%s\\0' \"$(pwd -P)\" $$; for a in \"$@\"; do "
                                           "printf '%s\\0' \"$a\"; done; } > \"$out.tmp\"\n"
                                           "mv \"$out.tmp\" \"$out\"\n";
    // The stream above was a temporary and is closed by now; Linux refuses to run a file that is
    // still open for writing.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Six arguments follow the script: the quoted pair of words is one, "" is an empty one, and
    // $HOME;x, `id` and * have to arrive unexpanded, as no shell may read the line.
    services.writeSettings(entryFile(escaped(script) + " -v 'zwei Wörter' \"\" $HOME;x `id` *"));

    const QString before = QDir::currentPath();
    // The click happens inside workDir, so the first field of the record shows which directory the
    // program inherits.
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    const auto bar = startBar();
    QAbstractButton* button = onlyShortcut(*bar);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QDir::setCurrent(before);

    auto record = zeroSeparated(waitForRecord(scripts.filePath("out")));
    // record[1] is read next, so a record too short for directory and process id has to stop here.
    ASSERT_GE(record.size(), 2u);
    const QString pid = QString::fromStdString(record[1]);
    // The process id differs from run to run and would spoil the comparison with fixed words.
    record.erase(record.begin() + 1);
    // The canonical path, because pwd -P prints the directory with symbolic links resolved.
    EXPECT_EQ(record, (std::vector<std::string>{QDir(workDir.path()).canonicalPath().toStdString(),
                                                "-v", "zwei Wörter", "", "$HOME;x", "`id`", "*"}));
    EXPECT_TRUE(services.messages.empty());
    // The script ends at once; a zombie would keep its entry in /proc.
    const QString entry = QStringLiteral("/proc/") + pid;
    for (int i = 0; i < 1000 && QFile::exists(entry); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(QFile::exists(entry));
}

TEST(BarLaunch, AMissingTargetGetsTheStandInsMessage) {
    RealLinks services;
    services.writeSettings(entryFile("/nicht/vorhanden --hilfe"));
    const auto bar = startBar();
    QTest::mouseClick(onlyShortcut(*bar), Qt::LeftButton);
    ASSERT_EQ(services.messages.size(), 1u);
    // Only the target is named; --hilfe was split off as an argument.
    EXPECT_EQ(services.messages[0].text, "Das Ziel „/nicht/vorhanden“ wurde nicht gefunden.");
    EXPECT_EQ(services.messages[0].caption, "Lanyx");
}

struct OpenerCase {
    const char* name;
    // Last line of the opener script, which sets its exit code.
    const char* end;
    // Whether that exit code has to lead to a message.
    bool reported;
};

class BarOpener : public testing::TestWithParam<OpenerCase> {};

// The desktop's opener, found first along PATH, records its process id
// and ends as the case says.
TEST_P(BarOpener, AnOpenerThatFailsIsReportedNamingTheTarget) {
    const OpenerCase& c = GetParam();
    RealLinks services;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("bin");
    const QString opener = dir.filePath("bin/xdg-open");
    std::ofstream(opener.toStdString())
        << "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid.tmp\"\n"
           "mv \"$(dirname \"$0\")/pid.tmp\" \"$(dirname \"$0\")/pid\"\n"
        << c.end << "\n";
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString document = dir.filePath("Brief an Oma.odt");
    std::ofstream(document.toStdString()) << "Text";
    services.writeSettings(entryFile(escaped(document)));
    const QByteArray path = qgetenv("PATH");
    // Put in front of the old value, not in its place: the script itself needs dirname and mv from
    // the rest of PATH.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ':' + path);

    const auto bar = startBar();
    QTest::mouseClick(onlyShortcut(*bar), Qt::LeftButton);
    qputenv("PATH", path);

    bool ok = false;
    // echo ends the number with a line break, hence trimmed. A record that never came is an empty
    // text, for which toInt sets ok to false.
    const int pid =
        QString::fromStdString(waitForRecord(dir.filePath("bin/pid"))).trimmed().toInt(&ok);
    ASSERT_TRUE(ok);
    // Ours until the bar collects it, and it reports on collecting.
    const QString entry = QStringLiteral("/proc/%1").arg(pid);
    // Waiting comes before looking at the messages: until the opener has been collected, an empty
    // list would prove nothing about the case that expects none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(entry); }, 10000));
    if (c.reported) {
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  QStringLiteral("Das Ziel „%1“ konnte nicht geöffnet werden.").arg(document));
        EXPECT_EQ(services.messages[0].caption, "Lanyx");
    } else {
        EXPECT_TRUE(services.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, BarOpener,
                         testing::Values(OpenerCase{"Opened", "exit 0", false},
                                         OpenerCase{"NothingOpensIt", "exit 4", true}),
                         [](const testing::TestParamInfo<OpenerCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the cases carry their own.
                             return info.param.name;
                         });

TEST(BarLaunch, ADesktopEntryThatCannotBeReadGetsAMessageNamingIt) {
    RealLinks services;
    QTemporaryDir dir;
    const QString entry = dir.filePath("kaputt.desktop");
    std::ofstream(entry.toStdString()) << "Kein Desktop-Eintrag\n";
    // The file exists but lacks the [Desktop Entry] group, so it is found and fails only on
    // reading. The message has to name the entry, not the document handed to it.
    services.writeSettings(entryFile(escaped(entry) + " /daten/brief.odt"));
    const auto bar = startBar();
    QTest::mouseClick(onlyShortcut(*bar), Qt::LeftButton);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("Der Desktop-Eintrag „%1“ fehlt oder kann nicht gelesen werden.")
                  .arg(entry));
}

TEST(BarLaunch, AButtonKeepsTheLinkItWasMadeWith) {
    FakeServices services;
    services.writeSettings(entryFile("alt.exe /x"));
    const auto bar = startBar();
    {
        // The bar has already loaded alt.exe /x. Changing the file now must not reach the button,
        // so the click still gives alt.exe and /x.
        IniFile ini(platform::settingsPath());
        ini.writeText(settings::keys::entryLink(1), "neu.exe /y");
        ini.commit();
    }
    QAbstractButton* button = onlyShortcut(*bar);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(services.links.size(), 1u);
    EXPECT_EQ(services.links[0].file, "alt.exe");
    EXPECT_EQ(services.links[0].parameters, "/x");
    EXPECT_EQ(button->toolTip(), "alt.exe /x");
}

// The tooltip shows the link; what a click opens is kept in the button.
TEST(BarLaunch, TheTooltipOnlyShowsTheLink) {
    FakeServices services;
    services.writeSettings(entryFile("alt.exe /x"));
    const auto bar = startBar();
    QAbstractButton* button = onlyShortcut(*bar);
    ASSERT_TRUE(button);
    // Differs from the link on purpose: a click that read the tooltip back would give anders.exe.
    button->setToolTip(QStringLiteral("anders.exe /y"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(services.links.size(), 1u);
    EXPECT_EQ(services.links[0].file, "alt.exe");
    EXPECT_EQ(services.links[0].parameters, "/x");
}

} // namespace
