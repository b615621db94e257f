#pragma once

// On a Wayland session with an X display (XWayland), asks Qt for the X11
// platform first and Wayland second, unless the user has chosen a platform.
// Call it before the application object is created.
void preferX11Platform();

// Whether the platform in use tells where a window stands on the screen.
bool platformKnowsWindowPlace();
