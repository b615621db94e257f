#include "platform/layer_surface.h"

#include <LayerShellQt/Window>

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWindow>

namespace platform {

namespace {

// The position a layer surface was given, kept on its window.
constexpr char positionProperty[] = "lanyxLayerPosition";

LayerShellQt::Window* surfaceOf(QWindow& window) {
    return LayerShellQt::Window::get(&window);
}

} // namespace

void makeLayerSurface(QWindow& window) {
    LayerShellQt::Window* surface = surfaceOf(window);
    surface->setLayer(LayerShellQt::Window::LayerTop);
    surface->setAnchors({LayerShellQt::Window::AnchorTop, LayerShellQt::Window::AnchorLeft});
    // -1 reserves no room and measures the margins from the screen's own
    // edge, not from the panels', so that they are the position in the
    // screen's coordinates, as the stored position is.
    surface->setExclusiveZone(-1);
    surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
    surface->setScope(QStringLiteral("lanyx"));
    // Held exclusively, the keyboard could never leave the bar.
    QObject::connect(&window, &QWindow::activeChanged, surface, [&window, surface] {
        if (window.isActive() && surface->keyboardInteractivity() ==
                                     LayerShellQt::Window::KeyboardInteractivityExclusive)
            surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
    });
    window.setProperty(positionProperty, QPoint());
}

bool isLayerSurface(const QWindow& window) {
    return window.property(positionProperty).isValid();
}

void placeLayerSurface(QWindow& window, QPoint position, bool shown) {
    // The surface is anchored to its screen, which can be chosen only before
    // it is first shown; later positions are taken on that screen.
    if (!shown) {
        if (QScreen* screen = QGuiApplication::screenAt(position))
            window.setScreen(screen);
    }
    const QPoint origin = window.screen()->geometry().topLeft();
    surfaceOf(window)->setMargins({position.x() - origin.x(), position.y() - origin.y(), 0, 0});
    window.setProperty(positionProperty, position);
}

QPoint layerSurfacePosition(const QWindow& window) {
    return window.property(positionProperty).toPoint();
}

bool lowerLayerSurface(QWindow& window) {
    LayerShellQt::Window* surface = surfaceOf(window);
    if (surface->layer() != LayerShellQt::Window::LayerTop)
        return false;
    surface->setLayer(LayerShellQt::Window::LayerBottom);
    return true;
}

void raiseLayerSurface(QWindow& window) {
    surfaceOf(window)->setLayer(LayerShellQt::Window::LayerTop);
}

// A surface on demand gets the keyboard only by a click; asked for
// exclusively, it takes it at once (and is given back the click's terms
// once it has it). KWin hands the keyboard over only to a surface that
// starts to take it at all, so the surface first refuses it for a frame.
void askLayerSurfaceForKeyboard(QWindow& window, const std::function<void()>& drawFrame) {
    if (window.isActive())
        return;
    LayerShellQt::Window* surface = surfaceOf(window);
    surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityNone);
    drawFrame();
    surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityExclusive);
    drawFrame();
}

} // namespace platform
