#include "platform/layer_shell.h"

#include "platform/layer_surface.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace platform {

namespace {

QWindow* layerSurfaceOf(const QWidget& window) {
    QWindow* handle = window.windowHandle();
    return handle && isLayerSurface(*handle) ? handle : nullptr;
}

} // namespace

bool onLayerShell() {
    return QApplication::platformName() == QLatin1String("wayland") && compositorOffersLayerShell();
}

void makeLayerSurface(QWidget& window) {
    window.createWinId();
    makeLayerSurface(*window.windowHandle());
}

void moveWindow(QWidget& window, QPoint position) {
    QWindow* surface = layerSurfaceOf(window);
    if (!surface) {
        window.move(position);
        return;
    }
    placeLayerSurface(*surface, position, window.isVisible());
    // The compositor takes new margins with the next frame the window draws.
    window.update();
}

// QWidget's own frame geometry is refreshed only by a move or a resize, and
// misses a frame the window manager added after the last one.
QRect outerGeometry(const QWidget& window) {
    if (const QWindow* surface = layerSurfaceOf(window)) {
        // A frame follows its content's size when its layout next runs;
        // the size is asked for now.
        if (window.layout())
            window.layout()->activate();
        return {layerSurfacePosition(*surface), window.size()};
    }
    return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

void runAboveLayerSurfaces(const std::function<void()>& runBox) {
    std::vector<QPointer<QWidget>> lowered;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QWindow* surface = layerSurfaceOf(*window);
        if (surface && lowerLayerSurface(*surface)) {
            // The compositor takes the new layer with the next frame.
            window->update();
            lowered.emplace_back(window);
        }
    }
    runBox();
    for (const QPointer<QWidget>& window : lowered) {
        QWindow* surface = window ? layerSurfaceOf(*window) : nullptr;
        if (!surface)
            continue;
        raiseLayerSurface(*surface);
        // Covered by another window, the surface is asked for no frame
        // that would carry the new layer; shown anew, it starts on it.
        window->hide();
        window->show();
    }
}

bool askForKeyboard(QWidget& window) {
    QWindow* surface = layerSurfaceOf(window);
    if (!surface)
        return false;
    window.show();
    askLayerSurfaceForKeyboard(*surface, [&window] { window.repaint(); });
    return true;
}

} // namespace platform
