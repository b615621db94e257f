/*
 * Clicks the bar's own buttons and checks what follows in the windows, in the settings file and in
 * the fake services that record errors, opened links and modal dialogs. Most tests start from
 * ShownBar, which puts the settings in place, builds the windows and asks for the options window
 * at once. The test of the stored choice builds ProgramWindows itself, because asking for the
 * options window would change what it examines. The about box is also tested alone, without a bar.
 */
#include "bar/about_box.h"
#include "platform/services.h"
#include "program_windows.h"
#include "settings/ini_file.h"
#include "support/bar_controls.h"
#include "support/ends_application.h"
#include "support/fake_services.h"
#include "support/options_controls.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

// The bar shown as at start, with the options window beside it.
struct ShownBar {
    // Declared before windows, so it is there before the windows are built and outlives them.
    FakeServices fake;
    // Optional, so that building the windows can wait until the settings file is written.
    std::optional<ProgramWindows> windows;
    BarWindow* bar = nullptr;
    OptionsWindow* options = nullptr;

    // The file is written before the windows are built, so that they start from it. Without
    // settings no file is written here. The call of options() makes the options window, so the
    // tests that use this struct have its controls from the start.
    explicit ShownBar(const std::optional<std::string>& settings = std::nullopt) {
        if (settings)
            fake.writeSettings(*settings);
        windows.emplace();
        bar = &windows->bar();
        options = &windows->options();
    }
};

// Differs from each place that the tests move the bar to, so an unwanted write would show in the
// file.
const std::string storedPlace = "[Position]\r\nx=1\r\ny=2\r\n";

TEST(BarButtons, BeendenWritesThePlaceOnlyWhileTheBoxIsTicked) {
    struct Case {
        const char* name;
        bool ticked;
        QPoint place;
    };
    const std::vector<Case> cases{
        {"ticked", true, {320, 140}},
        {"ticked, dragged to negative coordinates", true, {-40, -7}},
        {"unticked", false, {320, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownBar shown(storedPlace);
        controls(*shown.options).rememberPositionCheck->setChecked(c.ticked);
        shown.bar->move(c.place);
        // Where the window system says the frame stands; the offscreen
        // platform keeps a frame's corner off negative coordinates.
        const QPoint framed = shown.bar->outerGeometry().topLeft();
        // The place was read from the window above, before this click hides it.
        controls(*shown.bar).quitButton->click();

        EXPECT_FALSE(shown.bar->isVisible());
        EXPECT_TRUE(shown.fake.errors.empty());
        // Unticked, the whole file must be as it was, not just the two coordinates.
        if (!c.ticked) {
            EXPECT_EQ(shown.fake.settingsText(), storedPlace);
            continue;
        }
        const IniFile ini(shown.fake.settingsFile());
        EXPECT_EQ(ini.readText(settings::keys::left, {}), QString::number(framed.x()));
        EXPECT_EQ(ini.readText(settings::keys::top, {}), QString::number(framed.y()));
        // Guards against a window that did not move at all, in which case the file and the frame
        // would still agree. The limit is on the sum of both offsets: 2 pixels each way pass.
        EXPECT_LE((framed - c.place).manhattanLength(), 4);
    }
}

// The options window is made on first use; until then "Beenden" follows the
// choice stored in the file.
TEST(BarButtons, BeendenFollowsTheStoredChoiceBeforeTheOptionsWindowIsMade) {
    // Both values run through the same steps, without a call of options() at any point, so the
    // tick can come only from the file. With the choice stored as 0, the old place 1, 2 has to
    // remain.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored ticked" : "stored unticked");
        const std::string settings =
            std::string("[Ansicht]\r\nPosition=") + (stored ? "1" : "0") + "\r\n" + storedPlace;
        FakeServices fake;
        fake.writeSettings(settings);
        ProgramWindows windows;
        windows.bar().move(320, 140);
        controls(windows.bar()).quitButton->click();

        EXPECT_FALSE(windows.bar().isVisible());
        const IniFile ini(fake.settingsFile());
        // A missing key would give the empty default, which matches neither expected text.
        EXPECT_EQ(ini.readText(settings::keys::left, {}),
                  stored ? QStringLiteral("320") : QStringLiteral("1"));
        EXPECT_EQ(ini.readText(settings::keys::top, {}),
                  stored ? QStringLiteral("140") : QStringLiteral("2"));
    }
}

// No settings are passed, so a file found at the end would have been made by the program.
TEST(BarButtons, BeendenUntickedCreatesNoFile) {
    ShownBar shown;
    controls(*shown.options).rememberPositionCheck->setChecked(false);
    controls(*shown.bar).quitButton->click();
    EXPECT_FALSE(shown.bar->isVisible());
    EXPECT_FALSE(std::filesystem::exists(shown.fake.settingsFile()));
}

// The user asked to quit; only the place is lost, so the refusal is
// reported and the bar ends all the same.
TEST(BarButtons, ARefusedWriteIsReportedAndTheBarEndsAllTheSame) {
    ShownBar shown(storedPlace);
    // Only after the windows are built, since the constructor has to write the file first.
    shown.fake.makeSettingsReadOnly();
    controls(*shown.options).rememberPositionCheck->setChecked(true);
    shown.bar->move(320, 140);
    EXPECT_TRUE(endsApplication([&shown] { controls(*shown.bar).quitButton->click(); }));

    const QString path = QString::fromStdString(platform::settingsPath());
    // Compares the whole list, so a second report of the same failure would fail the test too.
    EXPECT_EQ(
        shown.fake.errors,
        std::vector<QString>{QStringLiteral("In %1 kann nicht geschrieben werden").arg(path)});
    EXPECT_FALSE(shown.bar->isVisible());
    EXPECT_EQ(shown.fake.settingsText(), storedPlace);
}

TEST(BarButtons, TheCloseBoxClosesWithoutWriting) {
    ShownBar shown(storedPlace);
    // The box is ticked and the bar moved, just as where "Beenden" does write the place; the way
    // of closing is the only difference.
    controls(*shown.options).rememberPositionCheck->setChecked(true);
    shown.bar->move(320, 140);
    shown.bar->close();
    EXPECT_FALSE(shown.bar->isVisible());
    EXPECT_EQ(shown.fake.settingsText(), storedPlace);
}

TEST(BarButtons, ClosingTheBarEndsTheProgramWhileTheOptionsWindowIsOpen) {
    ShownBar shown;
    // Unticked, so that the end of the program does not depend on a write.
    controls(*shown.options).rememberPositionCheck->setChecked(false);
    shown.options->show();
    // Runs once exec() below has started its loop. Clicked before that, the button would have no
    // running loop to end.
    QTimer::singleShot(0, controls(*shown.bar).quitButton, &QAbstractButton::click);
    // Only a way out should the bar fail to end the loop; it dies with the test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    // The guard leaves with 1, so 0 shows that the bar ended the loop itself, although another
    // window was still open.
    EXPECT_EQ(QApplication::exec(), 0);
}

// Alt and the letter after a shortcut's "&" opens its link; "&&" is a
// plain "&" and marks no letter.
TEST(BarButtons, AShortcutsAcceleratorOpensItsLink) {
    ShownBar shown("[Buttons]\r\nAnzahl=2\r\n"
                   "[Button_1]\r\nText=A&&B\r\nLink=ab\r\n"
                   "[Button_2]\r\nText=&Grün\r\nLink=gruen\r\n");
    shown.bar->show();
    shown.bar->activateWindow();
    // Qt gives accelerators to the active window, so the keys have to wait until the bar is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.bar));
    // Must open nothing. Were the second "&" of "A&&B" taken as a mark, this key would open "ab",
    // and the checks below would find a link too many or the wrong one.
    QTest::keyClick(shown.bar, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(shown.bar, Qt::Key_G, Qt::AltModifier);
    // A shortcut clicks the button as the mouse would, after a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.fake.links.empty(); }));
    EXPECT_EQ(shown.fake.links.size(), 1u);
    EXPECT_EQ(shown.fake.links[0].file, QStringLiteral("gruen"));
}

TEST(BarButtons, OptionenShowsTheOptionsWindow) {
    ShownBar shown;
    // Makes sure that it is the click that shows the window.
    ASSERT_FALSE(shown.options->isVisible());
    controls(*shown.bar).optionsButton->click();
    EXPECT_TRUE(shown.options->isVisible());
}

// The offscreen screen is 800 x 800; its windows have a frame 2 pixels wide,
// which makes the bar 154 wide and the options window 373 x 432.
TEST(BarButtons, OptionenOpensTheOptionsWindowBesideTheBarAtFirst) {
    struct Case {
        const char* name;
        QPoint bar;
        QPoint expected;
    };
    // The bar at 100 ends at 100 + 154 = 254, where the options window starts. At 646 the bar ends
    // at 800, so the window goes to 646 - 373 = 273. Low down, the window's top is held at 800 -
    // 432 = 368.
    const std::vector<Case> cases{
        {"room on the right", {100, 50}, {254, 50}},
        {"at the right edge: on the left", {646, 50}, {273, 50}},
        {"low down: as low as the screen allows", {100, 500}, {254, 368}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair of windows for each case, because only the first opening chooses the place.
        ShownBar shown;
        shown.bar->move(c.bar);
        controls(*shown.bar).optionsButton->click();
        EXPECT_EQ(shown.options->pos(), c.expected);

        // Moved away and closed, it opens again where it was left.
        shown.options->move(20, 30);
        shown.options->hide();
        controls(*shown.bar).optionsButton->click();
        EXPECT_EQ(shown.options->pos(), QPoint(20, 30));
    }
}

TEST(BarButtons, UeberShowsTheAboutBoxModally) {
    ShownBar shown;
    controls(*shown.bar).aboutButton->click();
    // The whole list is compared, so a second dialog would fail the test as well.
    EXPECT_EQ(shown.fake.modalDialogTitles,
              std::vector<QString>{QStringLiteral("Über das Programm")});
}

TEST(AboutBox, ShowsTheProgramsNamesAndDescription) {
    const AboutBox box;
    EXPECT_EQ(box.objectName(), QStringLiteral("aboutBox"));
    // Finds a label by its object name. A missing one gives a text that equals none of the
    // expected ones, so the test fails with a message instead of reading through a null pointer.
    const auto text = [&box](const char* name) {
        const auto* label = box.findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("appName"), QStringLiteral("Velmora-Suite"));
    EXPECT_EQ(text("version"), QStringLiteral("V1"));
    EXPECT_EQ(text("description"),
              QStringLiteral("Dieses Programm stellt eine Leiste mit ShortCuts auf dem Desktop zur "
                             "Verfügung. Dabei nimmt die Leiste weit weniger Platz weg als die "
                             "Icons der Programme. Außerdem bleibt die Leiste immer im Vordergrund "
                             "und kann so stets leicht und komfortabel genutzt werden."));
    const auto* name = box.findChild<QLabel*>(QStringLiteral("appName"));
    ASSERT_TRUE(name);
    EXPECT_GT(name->font().pointSizeF(), box.font().pointSizeF());
}

TEST(AboutBox, EnterAndSpaceCloseItFromItsFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // Made anew for each key, so that the second key does not meet a box that is already
        // closed.
        AboutBox box;
        box.show();
        auto* ok = box.findChild<QPushButton*>();
        ASSERT_TRUE(ok);
        ok->setFocus();
        QTest::keyClick(ok, key);
        // Tells a confirmed box from one that was merely dismissed, which would be hidden too but
        // have the result Rejected.
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_FALSE(box.isVisible());
    }
}

} // namespace
