#pragma once

namespace platform {

// On a Wayland session, asks Qt for the Wayland platform where the
// compositor offers the layer shell, else for the X11 platform first and
// Wayland second where there is an X display (XWayland), unless the user has
// chosen a platform. Call it before the application object is created.
void choosePlatform();

// Whether the platform in use tells where a window stands on the screen.
bool platformKnowsWindowPosition();

} // namespace platform
