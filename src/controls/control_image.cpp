/*
 * Keeps one static image, remade when the asking control's device size or pixel ratio differs from
 * the last call's; otherwise the earlier pixels are still in it, so a caller clears or fills it
 * before drawing.
 */
#include "controls/control_image.h"

#include <QImage>
#include <QWidget>

#include <cmath>

QImage& controlImage(const QWidget& control) {
    static QImage image;
    const qreal ratio = control.devicePixelRatio();
    const QSize deviceSize = control.size() * ratio;
    if (image.size() != deviceSize || image.devicePixelRatio() != ratio) {
        image = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
    }
    // Text takes its size in pixels from the resolution of its device.
    image.setDotsPerMeterX(qRound(control.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(control.logicalDpiY() / 0.0254));
    return image;
}

bool drawsOnWholePixels(const QWidget& control) {
    const qreal ratio = control.devicePixelRatio();
    // Ratios 1.0 and 2.0 pass, 1.25 and 1.5 do not.
    return ratio == std::trunc(ratio);
}
