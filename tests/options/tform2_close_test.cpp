/*
 * Checks how the options window closes, with the bar and the options window both running on fake
 * services. The "&Schließen" button has to save the options, start the program again and end this
 * instance, in that order, and a failure at one step must stop those after it. The close box, in
 * contrast, only hides the window. Each test prepares the settings file before start(), since the
 * windows read it while they are created, and then judges the file text, the recorded program
 * starts and errors, and whether the event loop was asked to end.
 */
#include "fake_services.h"
#include "program_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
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
        // Taken before the start is passed on, so a save that came after the restart would be
        // missing from this copy.
        settingsAtStart.push_back(settingsText());
        return FakeServices::startProgram(path);
    }

    std::vector<std::string> settingsAtStart;
};

// Builds the text that a save leaves in a fresh file, byte for byte. The one width goes into both
// FBreite and BBreite, as the window has a single field for them.
std::string savedOptions(int x, int y, int width, int perColumn, bool position, bool xp) {
    return "[Position]\r\nx=" + std::to_string(x) + "\r\ny=" + std::to_string(y) +
           "\r\n[Ansicht]\r\nFBreite=" + std::to_string(width) +
           "\r\nBBreite=" + std::to_string(width) + "\r\nBpS=" + std::to_string(perColumn) +
           "\r\nPosition=" + (position ? "1" : "0") + "\r\nXPStyle=" + (xp ? "1" : "0") + "\r\n";
}

// Types into a spin field's text as the user does.
void typeInto(SpinEdit* field, const QString& text) {
    // Goes through the inner line edit because setValue() could not leave the field empty.
    field->findChild<QLineEdit*>()->setText(text);
}

class Closing : public ::testing::Test {
protected:
    // Needs the settings file in its final state, as creating the windows reads it. The bar is
    // moved afterwards, so 812 and 140 in the saved text can only come from its current place.
    void start() {
        windows.emplace();
        Form1->move(812, 140);
        Form2->show();
    }

    QString restartFile() const { return QString::fromStdString(fake.programDir() + "/lx"); }

    RestartingServices fake;
    // Declared after the fake and so destroyed before it; the windows do not outlive the services.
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

// The emptied width starts from 80, so a saved 50 cannot be the earlier number left over.
// Unticking the position box changes Position to 0, but x and y are still written.
const Case cases[] = {
    {"untouched", true, true, 50, nullptr, savedOptions(812, 140, 50, 50, true, true)},
    {"place written without the box", false, true, 50, nullptr,
     savedOptions(812, 140, 50, 50, false, true)},
    {"typed width", true, false, 50, "80", savedOptions(812, 140, 80, 50, true, false)},
    {"emptied width", true, true, 80, "", savedOptions(812, 140, 50, 50, true, true)},
};

TEST_F(Closing, SavesTheOptionsThenRestartsAndEnds) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by the previous case would keep its key order and hide the order of this
        // case's writes.
        std::filesystem::remove(fake.settingsFile());
        start();
        Form2->LMDCheckBox1->setChecked(c.positionTicked);
        Form2->LMDCheckBox2->setChecked(c.xpTicked);
        Form2->SpinEdit1->setValue(c.widthBefore);
        if (c.widthTyped)
            typeInto(Form2->SpinEdit1, QString::fromUtf8(c.widthTyped));

        EXPECT_TRUE(endsApplication([] { Form2->LMDButton10->click(); }));

        // The order of the writes shows in a fresh file: keys and sections
        // are appended as they are first written.
        EXPECT_EQ(fake.settingsText(), c.expected);
        EXPECT_EQ(fake.startedPrograms, (std::vector<QString>{restartFile()}));
        // The text at the moment of the restart equals the final text: everything was saved before
        // the new instance started, and nothing was written after.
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

    // Clicked outside an event loop, because only the written file matters here. The stored 500 is
    // cut to 150 on loading and saved that way.
    Form2->LMDButton10->click();

    EXPECT_NE(fake.settingsText().find("BpS=150\r\n"), std::string::npos);
}

// Clicking "&Schließen" takes the focus from an emptied width field first;
// the field must then stand for 50, not go back to the number it held.
TEST_F(Closing, EmptiedWidthIsFiftyWhenTheFieldLosesTheFocus) {
    start();
    QApplication::setActiveWindow(Form2);
    Form2->SpinEdit1->setValue(80);
    Form2->SpinEdit1->setFocus();
    typeInto(Form2->SpinEdit1, QString());

    // A real mouse press moves the focus to the button, which click() would not do, and the loss
    // of focus is what this test is about.
    QTest::mouseClick(Form2->LMDButton10, Qt::LeftButton);

    EXPECT_EQ(Form2->SpinEdit1->text(), QStringLiteral("50"));
    EXPECT_EQ(fake.settingsText(), savedOptions(812, 140, 50, 50, true, true));
}

TEST_F(Closing, FailedRestartIsReportedAndTheProgramStays) {
    start();
    fake.startFailure = QStringLiteral("Datei nicht gefunden");

    // False means that the loop ran on to the exit(1) queued after the click, so the program did
    // not ask to end.
    EXPECT_FALSE(endsApplication([] { Form2->LMDButton10->click(); }));

    EXPECT_EQ(fake.errors,
              (std::vector<QString>{"lx kann nicht gestartet werden: Datei nicht gefunden"}));
    // Saving comes before the restart, so the options are kept even though the start failed.
    EXPECT_EQ(fake.settingsText(), savedOptions(812, 140, 50, 50, true, true));
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(Closing, RefusedWriteStartsNothing) {
    const std::string stored = "[Ansicht]\r\nBpS=7\r\n";
    fake.writeSettings(stored);
    // Write permission is taken away before the windows exist; they can still read the file.
    std::filesystem::permissions(fake.settingsFile(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    start();

    EXPECT_FALSE(endsApplication([] { Form2->LMDButton10->click(); }));

    EXPECT_EQ(fake.errors, (std::vector<QString>{QString::fromStdString(
                               "In " + fake.settingsFile() + " kann nicht geschrieben werden")}));
    EXPECT_EQ(fake.settingsText(), stored);
    // A refused save must stop the sequence, or the new instance would come up with the old
    // options.
    EXPECT_TRUE(fake.startedPrograms.empty());
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(Closing, CloseBoxOnlyHidesAndOptionenShowsTheWindowAsItWas) {
    const std::string stored = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=A\r\n"
                               "[Button_2]\r\nText=B\r\n";
    fake.writeSettings(stored);
    start();
    Form2->ListBox1->setCurrentRow(1);
    Form2->Edit1->setText(QStringLiteral("getippt"));
    Form2->LMDCheckBox2->setChecked(false);

    // Closing this window must not end the application, as the bar is still in use.
    EXPECT_FALSE(endsApplication([] { Form2->close(); }));
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());

    Form1->Option->click();

    EXPECT_TRUE(Form2->isVisible());
    // The selection, the typed caption and the cleared box survive because showing the window
    // again does not reload it from the file.
    EXPECT_EQ(Form2->ListBox1->currentRow(), 1);
    EXPECT_TRUE(Form2->ListBox1->item(1)->isSelected());
    EXPECT_EQ(Form2->Edit1->text(), QStringLiteral("getippt"));
    EXPECT_FALSE(Form2->LMDCheckBox2->isChecked());
    EXPECT_EQ(fake.settingsText(), stored);
    EXPECT_TRUE(fake.startedPrograms.empty());
}

} // namespace
