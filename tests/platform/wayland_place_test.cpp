// The bar and the options window on a real Wayland compositor, where no
// client learns where its window stands.
#include "platform/display.h"
#include "program_windows.h"
#include "support/bar_controls.h"
#include "support/ends_application.h"
#include "support/fake_services.h"
#include "support/options_controls.h"
#include "support/weston.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The settings are compared as whole text, so line ends and the order of keys count as well.
const std::string storedPlace = "[Position]\r\nx=123\r\ny=456\r\n[Ansicht]\r\nPosition=1\r\n";

struct Case {
    const char* name;
    std::string stored;
    void (*click)(ProgramWindows&);
    std::string expected;
    // Whether the click must start exactly one program; otherwise it must start none.
    bool restarts;
};

void clickBeenden(ProgramWindows& windows) {
    QTest::mouseClick(controls(windows.bar()).quitButton, Qt::LeftButton);
}

void clickSchliessen(ProgramWindows& windows) {
    QTest::mouseClick(controls(windows.options()).saveAndRestartButton, Qt::LeftButton);
}

// Options that were not stored are added behind the existing key of their section. The third case
// must gain no [Position] section at all.
const Case cases[] = {
    {"Beenden keeps the stored place", storedPlace, clickBeenden, storedPlace, false},
    {"Schliessen keeps the stored place and writes the options", storedPlace, clickSchliessen,
     "[Position]\r\nx=123\r\ny=456\r\n[Ansicht]\r\nPosition=1\r\nFBreite=50\r\nBBreite=50\r\n"
     "BpS=50\r\nXPStyle=1\r\n",
     true},
    {"Schliessen adds no place where none was stored", "[Ansicht]\r\nPosition=1\r\n",
     clickSchliessen,
     "[Ansicht]\r\nPosition=1\r\nFBreite=50\r\nBBreite=50\r\nBpS=50\r\nXPStyle=1\r\n", true},
};

TEST(OnWayland, ThePlatformDoesNotKnowTheWindowsPlace) {
    // If Qt had picked another platform, the tests here would prove nothing about Wayland.
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    EXPECT_FALSE(platform::platformKnowsWindowPosition());
}

TEST(OnWayland, ClosingLeavesTheStoredPlaceAsItIs) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New services for each case keep the programs and errors of one out of the counts of the
        // next.
        FakeServices fake;
        fake.writeSettings(c.stored);
        ProgramWindows windows;
        windows.options().show();
        // A Wayland window appears only after an exchange with the compositor, so both are awaited
        // before anything is moved or clicked.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.bar()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.options()));
        // Whatever Qt reports as the bar's place from here on differs from
        // the stored one.
        windows.bar().move(812, 140);
        // With the box checked in each case, a place missing from the result cannot be put down to
        // the box being off.
        controls(windows.options()).rememberPositionCheck->setChecked(true);

        EXPECT_TRUE(endsApplication([&] { c.click(windows); }));

        EXPECT_EQ(fake.settingsText(), c.expected);
        EXPECT_EQ(fake.startedPrograms.size(), c.restarts ? 1U : 0U);
        EXPECT_TRUE(fake.errors.empty());
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Declared before the application and so destroyed after it: the compositor outlives Qt's
    // connection to it.
    const Weston weston;
    if (!weston.ready()) {
        std::fprintf(stderr, "weston did not come up:\n%s\n", weston.log().c_str());
        return 1;
    }
    // Qt reads these variables while QApplication is built, so they must be set before that.
    // Without DISPLAY no X server is offered as a way out.
    qputenv("XDG_RUNTIME_DIR", weston.runtimeDir().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", Weston::socketName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lanyx"));
    return RUN_ALL_TESTS();
}
