#pragma once

#include <QPoint>

#include <functional>

class QWindow;

// Each system's layer shell, on the native window of a top-level window;
// layer_shell.h builds the bar's use of it on these.
namespace platform {

// Makes window a surface on the top layer, anchored to the top left of its
// screen; call it before the window is first shown.
void makeLayerSurface(QWindow& window);

// Whether window was made a layer surface.
bool isLayerSurface(const QWindow& window);

// Places the layer surface window with its top left at position; one that
// has not been shown yet goes to the screen there first.
void placeLayerSurface(QWindow& window, QPoint position, bool shown);

// Where the layer surface window was last placed: the compositor never
// tells it, and Qt's idea of the window's position is not where it stands.
QPoint layerSurfacePosition(const QWindow& window);

// Moves the layer surface window from the top layer to the one below the
// normal windows; false when it was not on the top layer.
bool lowerLayerSurface(QWindow& window);

// Moves the layer surface window back to the top layer.
void raiseLayerSurface(QWindow& window);

// Gives the layer surface window the keyboard until the user moves on;
// drawFrame has the window draw a frame at once, which carries what it asks.
void askLayerSurfaceForKeyboard(QWindow& window, const std::function<void()>& drawFrame);

} // namespace platform
