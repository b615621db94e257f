// Prints the colour of a screenshot at each point given as X,Y, one
// "#rrggbb" a line, or "none" for a point outside it.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull())
        return 1;
    for (int i = 2; i < argc; ++i) {
        int x = -1;
        int y = -1;
        std::sscanf(argv[i], "%d,%d", &x, &y);
        if (!image.rect().contains(x, y))
            std::puts("none");
        else
            std::puts(qPrintable(image.pixelColor(x, y).name()));
    }
}
