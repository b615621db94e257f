/*
 * Copies each screen's full geometry and the part left free for windows into plain values, so that
 * fitting the bar needs no QScreen.
 */
#include "bar/current_screens.h"

#include <QGuiApplication>
#include <QScreen>

std::vector<Screen> currentScreens() {
    std::vector<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect all = screen->geometry();
        const QRect free = screen->availableGeometry();
        screens.push_back({{all.x(), all.y(), all.width(), all.height()},
                           {free.x(), free.y(), free.width(), free.height()}});
    }
    return screens;
}
