/*
 * Runs an action at once for an exposed window, or parks it in an event filter that fires once and
 * then removes itself.
 */
#include "platform/when_exposed.h"

#include <QEvent>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

// Calls its action once the window it watches is first exposed.
class ActOnExposure : public QObject {
public:
    // With the window as parent, the filter goes with it, its action unrun, if the window is never
    // exposed.
    ActOnExposure(std::function<void()> action, QWindow* window)
        : QObject(window), action_(std::move(action)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            // Removed before the action runs, so a further expose event during it cannot run it
            // twice; deleteLater because this method is still executing on the object.
            window->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void whenExposed(QWindow& window, std::function<void()> action) {
    if (window.isExposed())
        action();
    else
        window.installEventFilter(new ActOnExposure(std::move(action), &window));
}

} // namespace platform
