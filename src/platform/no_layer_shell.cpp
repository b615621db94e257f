#include "platform/layer_shell.h"

#include <QWidget>
#include <QWindow>

// Built where the system has no layer shell or its Qt binding is missing:
// every window is an ordinary one.
namespace platform {

bool compositorOffersLayerShell() {
    return false;
}

bool onLayerShell() {
    return false;
}

void makeLayerSurface(QWidget&) {}

void moveWindow(QWidget& window, QPoint position) {
    window.move(position);
}

// QWidget's own frame geometry is refreshed only by a move or a resize, and
// misses a frame the window manager added after the last one.
QRect outerGeometry(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

void runAboveLayerSurfaces(const std::function<void()>& runBox) {
    runBox();
}

bool askForKeyboard(QWidget&) {
    return false;
}

} // namespace platform
