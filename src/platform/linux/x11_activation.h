#pragma once

#include <QWindow>

namespace x11 {

// Gives window the keyboard on an X11 display; false on any other.
//
// Qt asks with the time of the last event it saw, and the X server and
// window managers refuse a request older than the last change of focus,
// which a request from another program is bound to be. The user did ask,
// by starting the program again, so the request goes with the current time.
bool activate(WId window);

} // namespace x11
