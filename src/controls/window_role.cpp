#include "controls/window_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Asked for every class of an object, most derived first; it answers only
// for the most derived class of a window made directly from QWidget, so
// that Qt's own interfaces serve every other widget and window.
QAccessibleInterface* plainWindowInterface(const QString& className, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    if (!window || !window->isWindow())
        return nullptr;
    const QMetaObject* type = object->metaObject();
    if (className != QLatin1String(type->className()) ||
        type->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(window, QAccessible::Window);
}

} // namespace

void describePlainWindowsAsWindows() {
    QAccessible::installFactory(plainWindowInterface);
}
