#include "display.h"

#include "layer_shell.h"

#include <QGuiApplication>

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

bool platformKnowsWindowPosition() {
    // A Wayland client is never told where its window stands; what Qt
    // reports there is not the window's place. On the layer shell the bar
    // itself gives its place.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           platform::onLayerShell();
}
