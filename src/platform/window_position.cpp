#include "platform/display.h"

#include "platform/layer_shell.h"

#include <QGuiApplication>

namespace platform {

bool platformKnowsWindowPosition() {
    // A Wayland client is never told where its window stands; what Qt
    // reports there is not the window's place. On the layer shell the bar
    // itself gives its place.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           platform::onLayerShell();
}

} // namespace platform
