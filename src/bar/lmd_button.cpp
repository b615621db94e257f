#include "lmd_button.h"

#include "qt_colors.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {

// One style object per look for every button of the program: a style of its
// own per button would cost start-up time and memory on a long bar. They
// are never freed, as buttons may live until the very end of the program.
QStyle* lookStyle(bool xp) {
    static QStyle* const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    static QStyle* const classic = QStyleFactory::create(QStringLiteral("Windows"));
    return xp ? fusion : classic;
}

} // namespace

LmdButton::LmdButton(const QString& caption, bool xp, QWidget* parent)
    : QPushButton(caption, parent), ctlXP_(xp) {
    setStyle(lookStyle(xp));
}

void LmdButton::setCtlXP(bool on) {
    if (on == ctlXP_)
        return;
    ctlXP_ = on;
    setStyle(lookStyle(on));
}

void LmdButton::setColor(TColor color) {
    color_ = color;
    // Desktop colours come from the application's palette, never from a
    // colour that this button was given before.
    const QPalette desktop = QApplication::palette(this);
    const auto shown = toQColor(color, desktop);
    // A button in the desktop's own button colour keeps the shared palette:
    // a palette of its own would make the style draw and cache it apart
    // from all the others, which doubles the first paint of a long bar.
    if (!shown || *shown == desktop.color(QPalette::Button)) {
        if (testAttribute(Qt::WA_SetPalette))
            setPalette(QPalette());
        return;
    }
    QPalette own = desktop;
    own.setColor(QPalette::Button, *shown);
    setPalette(own);
}
