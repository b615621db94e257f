#include "options/color_swatch.h"

#include "options/color_name.h"
#include "platform/qt_colors.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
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
    setFocusPolicy(Qt::StrongFocus);
}

// Qt tells assistive tools of the new name.
void ColorSwatch::setColor(StoredColor color) {
    color_ = color;
    setAccessibleName(colorName(color_, palette()));
    update();
    emit colorChanged();
}

void ColorSwatch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit colorRequested();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (const auto shown = platform::toQColor(color_, palette())) {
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
    if (hasFocus()) {
        // Black dots on white show on every colour the field may hold.
        const QRect mark = rect().adjusted(3, 3, -4, -4);
        painter.setPen(Qt::white);
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(mark);
    }
}
