#include "color_swatch.h"

#include "color_name.h"
#include "qt_colors.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Qt describes a frame as a border, which the accessibility bus calls a
// "frame" as it calls a window; the field is a picture of its colour.
QAccessibleInterface* swatchInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(ColorSwatch::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(swatchInterface);
    setAccessibleName(colorName(color_, palette()));
}

// Qt tells assistive tools of the new name.
void ColorSwatch::setColor(StoredColor color) {
    color_ = color;
    setAccessibleName(colorName(color_, palette()));
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (const auto shown = toQColor(color_, palette())) {
        painter.fillRect(inside, *shown);
    } else {
        // No colour of its own: a crossed-out field, so that it cannot be
        // mistaken for white or for the face colour.
        painter.fillRect(inside, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(inside.topLeft(), inside.bottomRight());
        painter.drawLine(inside.bottomLeft(), inside.topRight());
    }
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
