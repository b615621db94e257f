#include "controls/classic_face.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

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

// The face in rect, in the painter's own pixels.
void drawFace(QPainter& painter, const QRect& rect, const QColor& color, const QPalette& palette,
              bool sunken) {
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

} // namespace

void drawClassicFace(QPainter& painter, const QRect& rect, const QColor& color,
                     const QPalette& palette, bool sunken) {
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == 1) {
        drawFace(painter, rect, color, palette, sunken);
    } else if (ratio == std::trunc(ratio)) {
        // On a screen of several device pixels per pixel the bevel is one
        // device pixel wide, as the style draws it.
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
        const QRect devicePixels(qRound(rect.x() * ratio), qRound(rect.y() * ratio),
                                 static_cast<int>(rect.width() * ratio),
                                 static_cast<int>(rect.height() * ratio));
        drawFace(painter, devicePixels, color, palette, sunken);
        painter.restore();
    } else {
        // Between device pixels only the style's own lines fall on the
        // window's pixels as they did.
        QPalette bevel = palette;
        bevel.setColor(QPalette::Button, color);
        const QBrush fill(color);
        qDrawWinButton(&painter, rect, bevel, sunken, &fill);
    }
}
