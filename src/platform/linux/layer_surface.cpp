#include "platform/layer_shell.h"

#include <LayerShellQt/Window>

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace platform {

namespace {

// The position a layer surface was given: the compositor never tells it, and
// Qt's idea of the window's position is not where it stands.
constexpr char positionProperty[] = "lanyxLayerPosition";

LayerShellQt::Window* layerSurfaceOf(const QWidget& window) {
    if (!window.property(positionProperty).isValid() || !window.windowHandle())
        return nullptr;
    return LayerShellQt::Window::get(window.windowHandle());
}

} // namespace

bool onLayerShell() {
    return QApplication::platformName() == QLatin1String("wayland") && compositorOffersLayerShell();
}

void makeLayerSurface(QWidget& window) {
    window.createWinId();
    LayerShellQt::Window* surface = LayerShellQt::Window::get(window.windowHandle());
    surface->setLayer(LayerShellQt::Window::LayerTop);
    surface->setAnchors({LayerShellQt::Window::AnchorTop, LayerShellQt::Window::AnchorLeft});
    // -1 reserves no room and measures the margins from the screen's own
    // edge, not from the panels', so that they are the position in the
    // screen's coordinates, as the stored position is.
    surface->setExclusiveZone(-1);
    surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
    surface->setScope(QStringLiteral("lanyx"));
    // Held exclusively, the keyboard could never leave the bar.
    QWindow* handle = window.windowHandle();
    QObject::connect(handle, &QWindow::activeChanged, surface, [handle, surface] {
        if (handle->isActive() && surface->keyboardInteractivity() ==
                                      LayerShellQt::Window::KeyboardInteractivityExclusive)
            surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
    });
    window.setProperty(positionProperty, QPoint());
}

void moveWindow(QWidget& window, QPoint position) {
    LayerShellQt::Window* surface = layerSurfaceOf(window);
    if (!surface) {
        window.move(position);
        return;
    }
    // The surface is anchored to its screen, which can be chosen only before
    // it is first shown; later positions are taken on that screen.
    if (!window.isVisible()) {
        if (QScreen* screen = QApplication::screenAt(position))
            window.windowHandle()->setScreen(screen);
    }
    const QPoint origin = window.windowHandle()->screen()->geometry().topLeft();
    surface->setMargins({position.x() - origin.x(), position.y() - origin.y(), 0, 0});
    window.setProperty(positionProperty, position);
    // The compositor takes new margins with the next frame the window draws.
    window.update();
}

// QWidget's own frame geometry is refreshed only by a move or a resize, and
// misses a frame the window manager added after the last one.
QRect outerGeometry(const QWidget& window) {
    if (layerSurfaceOf(window)) {
        // A frame follows its content's size when its layout next runs;
        // the size is asked for now.
        if (window.layout())
            window.layout()->activate();
        return {window.property(positionProperty).toPoint(), window.size()};
    }
    return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

void runAboveLayerSurfaces(const std::function<void()>& runBox) {
    std::vector<QPointer<QWidget>> lowered;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        LayerShellQt::Window* surface = layerSurfaceOf(*window);
        if (surface && surface->layer() == LayerShellQt::Window::LayerTop) {
            surface->setLayer(LayerShellQt::Window::LayerBottom);
            // The compositor takes the new layer with the next frame.
            window->update();
            lowered.emplace_back(window);
        }
    }
    runBox();
    for (const QPointer<QWidget>& window : lowered) {
        LayerShellQt::Window* surface = window ? layerSurfaceOf(*window) : nullptr;
        if (!surface)
            continue;
        surface->setLayer(LayerShellQt::Window::LayerTop);
        // Covered by another window, the surface is asked for no frame
        // that would carry the new layer; shown anew, it starts on it.
        window->hide();
        window->show();
    }
}

bool askForKeyboard(QWidget& window) {
    LayerShellQt::Window* surface = layerSurfaceOf(window);
    if (!surface)
        return false;
    window.show();
    // A surface on demand gets the keyboard only by a click; asked for
    // exclusively, it takes it at once (and is given back the click's terms
    // once it has it). KWin hands the keyboard over only to a surface that
    // starts to take it at all, so the surface first refuses it for a frame.
    if (!window.windowHandle()->isActive()) {
        surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityNone);
        window.repaint();
        surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityExclusive);
        window.update();
    }
    return true;
}

} // namespace platform
