#include "color_button.h"

#include "qt_colors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <map>
#include <utility>

namespace {

// One style object per look for every button of the program: a style of its
// own per button would cost start-up time and memory on a long bar. They
// are never freed, as buttons may live until the very end of the program.
QStyle* lookStyle(bool xp) {
    static QStyle* const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    static QStyle* const classic = QStyleFactory::create(QStringLiteral("Windows"));
    return xp ? fusion : classic;
}

// One palette for all buttons of one colour. The styles cache what they
// draw by palette, so buttons that shared no palette would each be drawn
// and cached apart, which doubles the first paint of a long bar.
const QPalette& colorPalette(const QPalette& desktop, const QColor& button) {
    static std::map<std::pair<qint64, QRgb>, QPalette> palettes;
    const auto [entry, added] = palettes.try_emplace({desktop.cacheKey(), button.rgb()}, desktop);
    if (added)
        entry->second.setColor(QPalette::Button, button);
    return entry->second;
}

} // namespace

ColorButton::ColorButton(const QString& caption, bool xp, QWidget* parent)
    : QPushButton(caption, parent), xpLook_(xp) {
    setStyle(lookStyle(xp));
}

void ColorButton::setXpLook(bool on) {
    if (on == xpLook_)
        return;
    xpLook_ = on;
    setStyle(lookStyle(on));
}

void ColorButton::setColor(StoredColor color) {
    color_ = color;
    // Desktop colours come from the application's palette, never from a
    // colour that this button was given before.
    const QPalette desktop = QApplication::palette(this);
    const auto shown = toQColor(color, desktop);
    if (!shown || *shown == desktop.color(QPalette::Button))
        colorPalette_.reset();
    else
        colorPalette_ = colorPalette(desktop, *shown);
    update();
}

void ColorButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (colorPalette_)
        option.palette = *colorPalette_;
    painter.drawControl(QStyle::CE_PushButton, option);
}

void ColorButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key clicks once, as Space does: holding Enter on "&Hinzufügen"
    // must not add the entry again and again.
    if (!event->isAutoRepeat())
        click();
}
