#include "platform/bring_to_front.h"

#include "platform/layer_shell.h"
#include "platform/user_activation.h"

#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Takes window out of its minimized state and shows it above the others.
void showOnTop(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

} // namespace

void bringToFront(QWidget& window, const std::vector<std::string>& startupIds) {
    // A layer surface stands above the normal windows already.
    if (askForKeyboard(*window.window()))
        return;
    window.winId();
    const UserActionTime time = completeStarts(*window.windowHandle(), startupIds);
    showOnTop(window);
    if (!activateForUser(*window.windowHandle(), time, false))
        window.activateWindow();
}

// A window that was hidden is asked for once it stands.
void bringForward(QWidget& window) {
    const bool shownBefore = window.isVisible();
    showOnTop(window);
    QWindow* handle = window.windowHandle();
    if (!handle || !activateForUser(*handle, userActionTimeNow(), !shownBefore))
        window.activateWindow();
}

} // namespace platform
