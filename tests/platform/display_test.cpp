#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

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
    // Variables set for the probe; all others that choose a platform are unset.
    std::vector<std::pair<QString, QString>> environment;
    QString output;
};

class PreferX11Platform : public testing::TestWithParam<ProbeCase> {
protected:
    static void SetUpTestSuite() { server = new XServer; }
    static void TearDownTestSuite() { delete server; }
    static inline XServer* server = nullptr;
};

TEST_P(PreferX11Platform, ChoosesThePlatformAndLeavesNoTraceForChildren) {
    ASSERT_FALSE(server->display().isEmpty()) << "Xvfb did not start";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), server->display());
    for (const auto& [name, value] : GetParam().environment)
        environment.insert(name, value);

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PLATFORM_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), GetParam().output)
        << probe.readAllStandardError().toStdString();
}

// Each output: the platform asked for, the one Qt took, and what the
// variable holds afterwards for the programs that the bar starts.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PreferX11Platform,
    testing::Values(
        ProbeCase{"WaylandSession", {{"XDG_SESSION_TYPE", "wayland"}}, "xcb;wayland|xcb|"},
        ProbeCase{"WaylandDisplayOnly", {{"WAYLAND_DISPLAY", "wayland-9"}}, "xcb;wayland|xcb|"},
        ProbeCase{"UserChoiceStands",
                  {{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "offscreen"}},
                  "offscreen|offscreen|offscreen"},
        ProbeCase{"X11Session", {{"XDG_SESSION_TYPE", "x11"}}, "|xcb|"}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

} // namespace
