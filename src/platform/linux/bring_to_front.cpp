#include "bring_to_front.h"

#include "layer_shell.h"
#include "startup_id.h"
#include "x11_activation.h"

#include <QWidget>

namespace platform {

namespace {

// Gives window the keyboard on an X11 display; false on any other.
//
// Qt asks with the time of the last event it saw, and the X server and
// window managers refuse a request older than the last change of focus,
// which a request from another program is bound to be. The user did ask,
// by starting the program again: the request goes with the time of the
// click that the start was handed, or else with the current time, and as a
// pager's, since the user chose the window outside of it.
bool activateOnX11(WId window, const std::vector<std::string>& startupIds) {
    xcb_connection_t* connection = x11::connection();
    if (!connection)
        return false;
    const auto id = static_cast<xcb_window_t>(window);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    for (const std::string& startupId : startupIds) {
        // The starts showed no window of their own; the desktop would show
        // them as still starting until it gives up on them.
        x11::sendStartupMessage(connection, x11::rootOf(connection, id),
                                startup::completeMessage(startupId));
        time = startup::clickTime(startupId).value_or(time);
    }
    x11::requestActivation(connection, id, x11::Asker::Pager, time);
    return true;
}

} // namespace

void bringToFront(QWidget& window, const std::vector<std::string>& startupIds) {
    // A layer surface stands above the normal windows already.
    if (askForKeyboard(*window.window()))
        return;
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (!activateOnX11(window.winId(), startupIds))
        window.activateWindow();
}

} // namespace platform
