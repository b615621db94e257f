/*
 * Builds the icon from raw RGBA resources, adding one pixmap for each size whose file is complete.
 */
#include "program_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QFile file(QStringLiteral(":/icon/lanyx-%1.rgba").arg(size));
        const QByteArray pixels = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Four bytes a pixel, so size 16 needs 1024; an unopened file yields none and is skipped.
        if (pixels.size() != size * size * 4)
            continue;
        // The image only borrows the bytes of pixels, so the pixmap is made while they live.
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
