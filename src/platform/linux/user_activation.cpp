#include "platform/user_activation.h"

#include "platform/linux/startup_id.h"
#include "platform/linux/x11_activation.h"
#include "platform/when_exposed.h"

#include <QWindow>

namespace platform {

UserActionTime completeStarts(QWindow& window, const std::vector<std::string>& startupIds) {
    UserActionTime time;
    xcb_connection_t* connection = platform::x11Connection();
    if (!connection)
        return time;
    const auto id = static_cast<xcb_window_t>(window.winId());
    for (const std::string& startupId : startupIds) {
        // The desktop would show them as still starting until it gives up
        // on them.
        platform::sendStartupMessage(connection, platform::rootWindowOf(connection, id),
                                     platform::startupCompleteMessage(startupId));
        if (const auto clickTime = platform::startupClickTime(startupId))
            time = clickTime;
    }
    return time;
}

// The program acts on the key or click at once, so the time now stands for
// the user's.
UserActionTime userActionTimeNow() {
    return platform::x11Connection() ? platform::x11ServerTime() : std::nullopt;
}

// On an X11 display only. Qt asks with the time of the last event it saw,
// and the X server and window managers refuse a request older than the last
// change of focus, which a request from another program is bound to be. The
// user did ask: the request goes with the time of the user's action, and as
// a pager's, since the user chose the window outside of it.
bool activateForUser(QWindow& window, UserActionTime time, bool afterFirstShowing) {
    xcb_connection_t* connection = platform::x11Connection();
    if (!connection)
        return false;
    const auto activate = [connection, id = static_cast<xcb_window_t>(window.winId()),
                           time = time.value_or(XCB_CURRENT_TIME)] {
        platform::requestActivation(connection, id, platform::ActivationAsker::Pager, time);
    };
    if (afterFirstShowing)
        whenExposed(window, activate);
    else
        activate();
    return true;
}

} // namespace platform
