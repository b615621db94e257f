// Prints the platform asked for after preferX11Platform, the platform Qt
// chose, and what is left of the request for programs started later.
#include "display.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    preferX11Platform();
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    QGuiApplication app(argc, argv);
    std::printf("%s|%s|%s\n", asked.constData(), qPrintable(QGuiApplication::platformName()),
                qgetenv("QT_QPA_PLATFORM").constData());
}
