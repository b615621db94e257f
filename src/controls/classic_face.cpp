#include "classic_face.h"

#include <QPainter>

namespace {

// Lines along the top and left edges of rect in one colour, and along its
// bottom and right edges in another, the two meeting at the bottom-left
// and top-right corners as a bevel does.
void drawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft,
               const QColor& bottomRight) {
    const int left = rect.left();
    const int top = rect.top();
    const int width = rect.width();
    const int height = rect.height();
    painter.fillRect(left, top, 1, height - 1, topLeft);
    painter.fillRect(left + 1, top, width - 2, 1, topLeft);
    painter.fillRect(left, top + height - 1, width, 1, bottomRight);
    painter.fillRect(left + width - 1, top, 1, height - 1, bottomRight);
}

} // namespace

void drawClassicFace(QPainter& painter, const QRect& rect, const QColor& color,
                     const QPalette& palette, bool sunken) {
    if (rect.width() < 2 || rect.height() < 2)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor shadow = palette.color(QPalette::Shadow);
    if (sunken)
        drawBevel(painter, rect, shadow, light);
    else
        drawBevel(painter, rect, light, shadow);
    // A button too small for the inner bevel shows the outer one alone.
    if (rect.width() <= 4 || rect.height() <= 4)
        return;
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (sunken)
        drawBevel(painter, inner, dark, color);
    else
        drawBevel(painter, inner, color, dark);
    painter.fillRect(rect.adjusted(2, 2, -2, -2), color);
}
