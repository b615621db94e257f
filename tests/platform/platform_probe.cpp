// Prints the platform asked for after choosePlatform, the platform Qt
// chose, what is left of the request for programs started later, and
// whether that platform tells a window's place.
#include "platform/display.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    platform::choosePlatform();
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    QGuiApplication app(argc, argv);
    std::printf("%s|%s|%s|%d\n", asked.constData(), qPrintable(QGuiApplication::platformName()),
                qgetenv("QT_QPA_PLATFORM").constData(),
                platform::platformKnowsWindowPosition() ? 1 : 0);
}
