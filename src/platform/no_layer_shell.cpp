#include "platform/layer_shell.h"
#include "platform/layer_surface.h"

// Built where the system has no layer shell or its Qt binding is missing:
// there the bar makes no window a layer surface, so only the first two are
// ever asked.
namespace platform {

bool compositorOffersLayerShell() {
    return false;
}

bool isLayerSurface(const QWindow&) {
    return false;
}

void makeLayerSurface(QWindow&) {}

void placeLayerSurface(QWindow&, QPoint, bool) {}

QPoint layerSurfacePosition(const QWindow&) {
    return {};
}

bool lowerLayerSurface(QWindow&) {
    return false;
}

void raiseLayerSurface(QWindow&) {}

void askLayerSurfaceForKeyboard(QWindow&, const std::function<void()>&) {}

} // namespace platform
