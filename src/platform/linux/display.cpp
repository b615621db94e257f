#include "platform/display.h"

#include "platform/layer_shell.h"

#include <QCoreApplication>

namespace platform {

namespace {

// Wayland lets no client place its window or keep it above the others,
// which is all the bar does; the layer shell and XWayland still do.
bool isWaylandSession() {
    return qgetenv("XDG_SESSION_TYPE") == "wayland" || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// Programs started from the bar must not inherit a choice that was ours,
// not the user's. Runs once the platform has been set up.
void forgetPlatformChoice() {
    qunsetenv("QT_QPA_PLATFORM");
}

} // namespace

void choosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !isWaylandSession())
        return;
    if (platform::compositorOffersLayerShell()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    } else {
        // Without an X display the X11 platform can only fail, and warn
        // before Qt moves on to Wayland.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
    qAddPreRoutine(forgetPlatformChoice);
}

} // namespace platform
