#include "display.h"

#include <QCoreApplication>

namespace {

// Wayland lets no client place its window or keep it above the others,
// which is all the bar does; XWayland still does.
bool isWaylandSession() {
    return qgetenv("XDG_SESSION_TYPE") == "wayland" || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// Programs started from the bar must not inherit a choice that was ours,
// not the user's. Runs once the platform has been set up.
void forgetPlatformChoice() {
    qunsetenv("QT_QPA_PLATFORM");
}

} // namespace

void preferX11Platform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !isWaylandSession())
        return;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    qAddPreRoutine(forgetPlatformChoice);
}
