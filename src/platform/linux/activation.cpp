#include "platform/activation.h"

#include "platform/linux/startup_id.h"
#include "platform/linux/x11_activation.h"
#include "platform/when_exposed.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <optional>

#include <unistd.h>

namespace platform {

namespace {

// The time of the click that started the program, when it was handed one.
std::optional<std::uint32_t>& startClickTime() {
    static std::optional<std::uint32_t> time;
    return time;
}

// Qt's X11 platform reads the id when it is set up, tells the desktop once
// the first window stands, and then drops it; on any other platform the id
// would stay to mislead the programs that the bar starts. A token of
// Wayland's activation is of no use to an X11 program either.
void forgetStartActivation() {
    qunsetenv("DESKTOP_STARTUP_ID");
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = ::environ; *entry; ++entry)
        entries.emplace_back(*entry);
    return entries;
}

} // namespace

void takeStartActivation() {
    const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (platform::isPlainStartupId(id.toStdString()))
        startClickTime() = platform::startupClickTime(id.toStdString());
    qAddPreRoutine(forgetStartActivation);
}

void activateAsStarted(QWindow* window) {
    xcb_connection_t* connection = platform::x11Connection();
    if (!connection || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // A window manager gives no kind of tool window the keyboard on its own
    // when it maps it, and GNOME's marks one that it maps over the window
    // with the keyboard as wanting attention, a mark that stays. A window
    // that stays above all others needs no such call; started on a click,
    // it takes the keyboard, which ends the call too.
    whenExposed(*window, [connection, id] {
        if (startClickTime())
            platform::requestActivation(connection, id, platform::ActivationAsker::Program,
                                        *startClickTime());
        else
            platform::withdrawAttentionCall(connection, id);
    });
}

std::vector<std::string> environmentHandingOverClick() {
    std::vector<std::string> environment = currentEnvironment();
    if (!platform::x11Connection())
        return environment;
    // The program acts on the click at once, so the time now stands for the
    // click's. A window manager refuses a request older than the latest
    // action it knows of, and Qt may have told it of a time a little after
    // the click's own when it activated the clicked window.
    const auto time = platform::x11ServerTime();
    if (!time)
        return environment;
    return platform::environmentWithStartupId(environment,
                                              platform::startupIdForClick(::getpid(), *time));
}

} // namespace platform
