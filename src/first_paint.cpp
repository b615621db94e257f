#include "first_paint.h"

#include <QEvent>
#include <QTimer>

namespace {

// Waits for the first paint event of the window it watches. The paint is
// done and flushed once control is back in the event loop.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> painted)
        : QObject(&window), painted_(std::move(painted)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                painted_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> painted_;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> painted) {
    new FirstPaintWatcher(window, std::move(painted));
}
