// Writes the pixels of a picture as bytes of red, green, blue and alpha, row
// by row, for the program to build into itself: an icon made from them
// needs no image reader, and Qt's reader loads every image-format plugin
// before it reads a PNG.
//
// usage: icon_pixels PICTURE OUTPUT
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels PICTURE OUTPUT\n");
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBA8888);
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < picture.height(); ++y)
        output.write(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    return output.flush() ? 0 : 1;
}
