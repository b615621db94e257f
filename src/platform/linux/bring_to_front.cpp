#include "bring_to_front.h"

#include "layer_shell.h"
#include "startup_id.h"
#include "when_exposed.h"
#include "x11_activation.h"

#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Takes window out of its minimized state and shows it above the others.
void showOnTop(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

// Asks for window to get the keyboard on an X11 display; false on any
// other.
//
// Qt asks with the time of the last event it saw, and the X server and
// window managers refuse a request older than the last change of focus,
// which a request from another program is bound to be. The user did ask:
// the request goes with the time of the user's action, and as a pager's,
// since the user chose the window outside of it.
bool activateOnX11(QWidget& window, xcb_timestamp_t time, bool afterFirstShowing) {
    xcb_connection_t* connection = x11::connection();
    QWindow* handle = window.windowHandle();
    if (!connection || !handle)
        return false;
    const auto activate = [connection, id = static_cast<xcb_window_t>(handle->winId()), time] {
        x11::requestActivation(connection, id, x11::Asker::Pager, time);
    };
    if (afterFirstShowing)
        whenExposed(*handle, activate);
    else
        activate();
    return true;
}

} // namespace

void bringToFront(QWidget& window, const std::vector<std::string>& startupIds) {
    // A layer surface stands above the normal windows already.
    if (askForKeyboard(*window.window()))
        return;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (xcb_connection_t* connection = x11::connection()) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        for (const std::string& startupId : startupIds) {
            // The starts showed no window of their own; the desktop would
            // show them as still starting until it gives up on them.
            x11::sendStartupMessage(connection, x11::rootOf(connection, id),
                                    startup::completeMessage(startupId));
            time = startup::clickTime(startupId).value_or(time);
        }
    }
    showOnTop(window);
    if (!activateOnX11(window, time, false))
        window.activateWindow();
}

// The program acts on the key or click at once, so the time now stands for
// the user's; a window that was hidden is asked for once it stands.
void bringForward(QWidget& window) {
    const bool shownBefore = window.isVisible();
    showOnTop(window);
    const auto now = x11::connection() ? x11::serverTime() : std::nullopt;
    if (!activateOnX11(window, now.value_or(XCB_CURRENT_TIME), !shownBefore))
        window.activateWindow();
}

} // namespace platform
