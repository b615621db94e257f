#include "platform/taskbar_states.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Qt sends a window its show event before it maps it; a manager drops the
// states of a window that is hidden, so they go on at every showing.
class SkipOnShow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            window->winId();
            markOffTaskbar(*window->windowHandle());
        }
        return false;
    }
};

} // namespace

void keepOffTaskbar(QWidget& window) {
    window.installEventFilter(new SkipOnShow(&window));
}

} // namespace platform
