#pragma once

// On a Wayland session, asks Qt for the X11 platform (XWayland) first and
// Wayland second, unless the user has chosen a platform. Call it before the
// application object is created.
void preferX11Platform();
