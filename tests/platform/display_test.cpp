#include "support/weston.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// An X server of the test's own, as the one XWayland gives a Wayland session.
class XServer {
public:
    XServer() {
        server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (server_.waitForStarted() && server_.waitForReadyRead(30000))
            display_ = QStringLiteral(":") + QString::fromUtf8(server_.readLine().trimmed());
    }
    ~XServer() {
        server_.terminate();
        server_.waitForFinished();
    }
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

struct ProbeCase {
    const char* name;
    const char* sessionType; // XDG_SESSION_TYPE; nullptr: unset
    bool waylandDisplay;     // WAYLAND_DISPLAY names a running compositor
    bool xDisplay;           // DISPLAY names a running X server
    const char* userChoice;  // QT_QPA_PLATFORM; nullptr: unset
    const char* output;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.name;
}

class PreferX11Platform : public testing::TestWithParam<ProbeCase> {
protected:
    static void SetUpTestSuite() {
        xServer = new XServer;
        compositor = new Weston;
    }
    static void TearDownTestSuite() {
        delete compositor;
        delete xServer;
    }
    static inline XServer* xServer = nullptr;
    static inline Weston* compositor = nullptr;
};

TEST_P(PreferX11Platform, ChoosesThePlatformQuietlyAndLeavesNoTraceForChildren) {
    ASSERT_FALSE(xServer->display().isEmpty()) << "Xvfb did not start";
    ASSERT_TRUE(compositor->ready()) << compositor->log();
    const ProbeCase& c = GetParam();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY", "XDG_RUNTIME_DIR"})
        environment.remove(QString::fromLatin1(name));
    // Every session has a runtime folder; Qt warns without one.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositor->runtimeDir());
    if (c.sessionType)
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QString::fromLatin1(c.sessionType));
    if (c.waylandDisplay)
        compositor->addTo(environment);
    if (c.xDisplay)
        environment.insert(QStringLiteral("DISPLAY"), xServer->display());
    if (c.userChoice)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.userChoice));

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PLATFORM_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(), c.output);
    // A platform that Qt tried and could not load leaves its warnings here.
    const std::string errors = probe.readAllStandardError().toStdString();
    EXPECT_EQ(errors.find("qt.qpa."), std::string::npos) << errors;
}

// Each output: the platform asked for, the one Qt took, what the variable
// holds afterwards for the programs that the bar starts, and whether the
// platform tells a window's place (1) or not (0).
INSTANTIATE_TEST_SUITE_P(
    Sessions, PreferX11Platform,
    testing::Values(
        ProbeCase{"WaylandSession", "wayland", true, true, nullptr, "xcb;wayland|xcb||1"},
        ProbeCase{"WaylandDisplayOnly", nullptr, true, true, nullptr, "xcb;wayland|xcb||1"},
        ProbeCase{"WaylandSessionWithoutX", "wayland", true, false, nullptr, "|wayland||0"},
        ProbeCase{"WaylandDisplayOnlyWithoutX", nullptr, true, false, nullptr, "|wayland||0"},
        ProbeCase{"UserChoiceStands", "wayland", true, true, "offscreen",
                  "offscreen|offscreen|offscreen|1"},
        ProbeCase{"X11Session", "x11", false, true, nullptr, "|xcb||1"}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

} // namespace
