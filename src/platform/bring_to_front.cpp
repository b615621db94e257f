/*
 * Raises a window and activates it, falling back to Qt when x11::activate returns false.
 */
#include "bring_to_front.h"

#include "x11_activation.h"

#include <QWidget>

namespace platform {

void bringToFront(QWidget& window) {
    // Clears only the minimized bit, so a maximized window comes back maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (!x11::activate(window.winId()))
        window.activateWindow();
}

} // namespace platform
