#include "platform/instance_claim.h"
#include "platform/linux/settings_claim.h"
#include "program_windows.h"
#include "support/bar_controls.h"
#include "support/ends_application.h"
#include "support/fake_services.h"
#include "support/file_size_limit.h"
#include "support/options_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

// Runs under its own file name, so that the restart shows it starts "lx"
// whatever the running program is called, and keeps the settings file as
// they stand when the restart is asked for.
class RestartingServices : public FakeServices {
public:
    std::string programPath() override { return programDir() + "/lanyx-alt"; }

    std::optional<QString> startProgram(const QString& path) override {
        settingsAtStart.push_back(settingsText());
        if (newInstance)
            newInstance();
        return FakeServices::startProgram(path);
    }

    std::vector<std::string> settingsAtStart;
    // What the started instance does at once, while this one still runs.
    std::function<void()> newInstance;
};

std::string savedOptions(int x, int y, int width, int perColumn, bool position, bool xp) {
    return "[Position]\r\nx=" + std::to_string(x) + "\r\ny=" + std::to_string(y) +
           "\r\n[Ansicht]\r\nFBreite=" + std::to_string(width) +
           "\r\nBBreite=" + std::to_string(width) + "\r\nBpS=" + std::to_string(perColumn) +
           "\r\nPosition=" + (position ? "1" : "0") + "\r\nXPStyle=" + (xp ? "1" : "0") + "\r\n";
}

// Types into a spin field's text as the user does.
void typeInto(NumberSpinBox* field, const QString& text) {
    field->findChild<QLineEdit*>()->setText(text);
}

class Closing : public ::testing::Test {
protected:
    BarWindow& bar() { return windows->bar(); }
    OptionsWindow& options() { return windows->options(); }

    void start() {
        windows.emplace();
        // A place on the test's 800 x 800 screen: entries added to the bar
        // fit it on the screen again.
        bar().move(612, 140);
        options().show();
    }

    QString restartFile() const { return QString::fromStdString(fake.programDir() + "/lx"); }

    RestartingServices fake;
    std::optional<ProgramWindows> windows;
};

struct Case {
    const char* name;
    bool positionTicked;
    bool xpTicked;
    int widthBefore;
    const char* widthTyped; // nullptr: the field as it is
    std::string expected;
};

const Case cases[] = {
    {"untouched", true, true, 50, nullptr, savedOptions(612, 140, 50, 50, true, true)},
    {"place written without the box", false, true, 50, nullptr,
     savedOptions(612, 140, 50, 50, false, true)},
    {"typed width", true, false, 50, "80", savedOptions(612, 140, 80, 50, true, false)},
    {"emptied width", true, true, 80, "", savedOptions(612, 140, 50, 50, true, true)},
};

TEST_F(Closing, SavesTheOptionsThenRestartsAndEnds) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(fake.settingsFile());
        start();
        controls(options()).rememberPositionCheck->setChecked(c.positionTicked);
        controls(options()).xpLookCheck->setChecked(c.xpTicked);
        controls(options()).columnWidthSpin->setValue(c.widthBefore);
        if (c.widthTyped)
            typeInto(controls(options()).columnWidthSpin, QString::fromUtf8(c.widthTyped));

        EXPECT_TRUE(endsApplication([this] { controls(options()).saveAndRestartButton->click(); }));

        // The order of the writes shows in a fresh file: keys and sections
        // are appended as they are first written.
        EXPECT_EQ(fake.settingsText(), c.expected);
        EXPECT_EQ(fake.startedPrograms, (std::vector<QString>{restartFile()}));
        EXPECT_EQ(fake.settingsAtStart, (std::vector<std::string>{c.expected}));
        EXPECT_TRUE(fake.errors.empty());

        windows.reset();
        fake.startedPrograms.clear();
        fake.settingsAtStart.clear();
    }
}

// The hidden field passes the stored number through, held within its limits.
TEST_F(Closing, HiddenFieldIsWrittenBack) {
    fake.writeSettings("[Ansicht]\r\nBpS=500\r\n");
    start();

    controls(options()).saveAndRestartButton->click();

    EXPECT_NE(fake.settingsText().find("BpS=150\r\n"), std::string::npos);
}

// Clicking "&Schließen" takes the focus from an emptied width field first;
// the field must then stand for 50, not go back to the number it held.
TEST_F(Closing, EmptiedWidthIsFiftyWhenTheFieldLosesTheFocus) {
    start();
    options().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options()));
    controls(options()).columnWidthSpin->setValue(80);
    controls(options()).columnWidthSpin->setFocus();
    typeInto(controls(options()).columnWidthSpin, QString());

    QTest::mouseClick(controls(options()).saveAndRestartButton, Qt::LeftButton);

    EXPECT_EQ(controls(options()).columnWidthSpin->text(), QStringLiteral("50"));
    EXPECT_EQ(fake.settingsText(), savedOptions(612, 140, 50, 50, true, true));
}

TEST_F(Closing, FailedRestartIsReportedAndTheProgramStays) {
    start();
    fake.startFailure = QStringLiteral("Datei nicht gefunden");

    EXPECT_FALSE(endsApplication([this] { controls(options()).saveAndRestartButton->click(); }));

    EXPECT_EQ(fake.errors,
              (std::vector<QString>{"lx kann nicht gestartet werden: Datei nicht gefunden"}));
    EXPECT_EQ(fake.settingsText(), savedOptions(612, 140, 50, 50, true, true));
    EXPECT_TRUE(options().isVisible());
}

// The new instance starts while this one still runs: it must find the
// settings file free, or it would take this bar for a running one and end.
TEST_F(Closing, NewInstanceFindsTheSettingsFileFree) {
    ASSERT_TRUE(platform::claimSettingsFile(fake.settingsFile()));
    start();
    platform::SettingsClaim newClaim(fake.settingsFile());
    std::optional<platform::SettingsClaim::Outcome> found;
    fake.newInstance = [&] { found = newClaim.take(); };

    EXPECT_TRUE(endsApplication([this] { controls(options()).saveAndRestartButton->click(); }));

    EXPECT_EQ(found, platform::SettingsClaim::Outcome::Taken);
}

// Refused at the first write (a read-only file) or at the commit (a full
// disk): nothing is written and nothing restarts.
TEST_F(Closing, RefusedWriteStartsNothing) {
    const std::string stored = "[Ansicht]\r\nBpS=7\r\n";
    for (const bool diskFull : {false, true}) {
        SCOPED_TRACE(diskFull ? "disk full" : "read-only");
        fake.writeSettings(stored);
        if (!diskFull)
            fake.makeSettingsReadOnly();
        start();
        {
            std::optional<FileSizeLimit> limit;
            if (diskFull)
                limit.emplace(stored.size() + 5);
            EXPECT_FALSE(
                endsApplication([this] { controls(options()).saveAndRestartButton->click(); }));
        }

        EXPECT_EQ(fake.errors,
                  (std::vector<QString>{QString::fromStdString("In " + fake.settingsFile() +
                                                               " kann nicht geschrieben werden")}));
        EXPECT_EQ(fake.settingsText(), stored);
        EXPECT_TRUE(fake.startedPrograms.empty());
        EXPECT_TRUE(options().isVisible());

        windows.reset();
        fake.errors.clear();
        std::filesystem::remove(fake.settingsFile());
    }
}

// A stored width of 0 or less stands for 50, as the bar reads it, so that
// "&Schließen" does not save a width that no one typed.
TEST_F(Closing, StoredWidthOfZeroOrLessIsSavedAsFifty) {
    fake.writeSettings("[Ansicht]\r\nFBreite=0\r\nBBreite=-5\r\n");
    start();

    EXPECT_TRUE(endsApplication([this] { controls(options()).saveAndRestartButton->click(); }));

    EXPECT_EQ(fake.settingsText(), "[Ansicht]\r\nFBreite=50\r\nBBreite=50\r\nBpS=50\r\n"
                                   "Position=1\r\nXPStyle=1\r\n"
                                   "[Position]\r\nx=612\r\ny=140\r\n");
}

TEST_F(Closing, CloseBoxOnlyHidesAndOptionenShowsTheWindowAsItWas) {
    const std::string stored = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=A\r\n"
                               "[Button_2]\r\nText=B\r\n";
    fake.writeSettings(stored);
    start();
    controls(options()).entryList->setCurrentRow(1);
    controls(options()).captionEdit->setText(QStringLiteral("getippt"));
    controls(options()).xpLookCheck->setChecked(false);

    EXPECT_FALSE(endsApplication([this] { options().close(); }));
    EXPECT_FALSE(options().isVisible());
    EXPECT_TRUE(bar().isVisible());

    controls(bar()).optionsButton->click();

    EXPECT_TRUE(options().isVisible());
    EXPECT_EQ(controls(options()).entryList->currentRow(), 1);
    EXPECT_TRUE(controls(options()).entryList->item(1)->isSelected());
    EXPECT_EQ(controls(options()).captionEdit->text(), QStringLiteral("getippt"));
    EXPECT_FALSE(controls(options()).xpLookCheck->isChecked());
    EXPECT_EQ(fake.settingsText(), stored);
    EXPECT_TRUE(fake.startedPrograms.empty());
}

// A first session on a new file: four entries added in the options window,
// then "&Schließen". Every key lands in its section once, in the order the
// handlers wrote them.
TEST_F(Closing, AddsThenSchliessenWriteTheWholeFile) {
    start();
    const auto add = [this](const char* text, const char* link, const char* button) {
        controls(options()).captionEdit->setText(QString::fromUtf8(text));
        controls(options()).linkEdit->setText(QString::fromUtf8(link));
        findControl<LookButton>(options(), button)->click();
    };
    fake.nextColor = 0x0000FF;
    controls(options()).pickColorButton->click();
    add("Editor", "C:\\Windows\\notepad.exe", "addEntryButton");
    add("Spiele", "", "addSeparatorButton");
    add("", "", "addColumnBreakButton");
    controls(options()).resetColorButton->click();
    add("Rechner", "C:\\Windows\\system32\\calc.exe /min", "addEntryButton");

    EXPECT_TRUE(endsApplication([this] { controls(options()).saveAndRestartButton->click(); }));

    EXPECT_TRUE(fake.errors.empty());
    EXPECT_EQ(fake.settingsText(), "[Button_1]\r\nText=Editor\r\nLink=C:\\Windows\\notepad.exe\r\n"
                                   "Color=255\r\n"
                                   "[Buttons]\r\nAnzahl=4\r\n"
                                   "[Button_2]\r\nText=Spiele\r\nLink=L_Separator\r\n"
                                   "[Button_3]\r\nText=Neue Spalte\r\nLink=S_Separator\r\n"
                                   "[Button_4]\r\nText=Rechner\r\n"
                                   "Link=C:\\Windows\\system32\\calc.exe /min\r\n"
                                   "Color=-16777201\r\n"
                                   "[Position]\r\nx=612\r\ny=140\r\n"
                                   "[Ansicht]\r\nFBreite=50\r\nBBreite=50\r\nBpS=50\r\n"
                                   "Position=1\r\nXPStyle=1\r\n");
}

} // namespace
