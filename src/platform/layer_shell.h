#pragma once

#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;

// The compositor's layer shell, where a bar may ask for its own position on a
// layer above the normal windows. Without it, or in a build without it, the
// bar is an ordinary top-level window that the window system places.
namespace platform {

// Whether the compositor of the Wayland display offers the layer shell and
// this build can use it. Asked before and after the platform is set up.
bool compositorOffersLayerShell();

// Whether the windows of this run stand on the layer shell.
bool onLayerShell();

// Makes window a surface on the top layer, anchored to the top left of
// its screen; call it before the window is first shown.
void makeLayerSurface(QWidget& window);

// Moves a top-level window so that its frame's top left stands at position.
void moveWindow(QWidget& window, QPoint position);

// Where window stands with its frame, as the window system tells it now.
QRect outerGeometry(const QWidget& window);

// Runs a modal box, an ordinary window. The layer surfaces step down below
// the normal windows while it is open, so that it stands above the bar.
void runAboveLayerSurfaces(const std::function<void()>& runBox);

// Gives a layer surface the keyboard until the user moves on; false for any
// other window, which the window system activates as it does.
bool askForKeyboard(QWidget& window);

} // namespace platform
