#include "color_swatch.h"

#include "qt_colors.h"

#include <QPainter>

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {}

void ColorSwatch::setColor(StoredColor color) {
    color_ = color;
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
