#include "color_button.h"

#include "classic_face.h"
#include "qt_colors.h"
#include "xp_face.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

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
        ownColor_.reset();
    else
        ownColor_ = *shown;
    update();
}

// The face is drawn here, the caption and the focus frame by the style.
void ColorButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor color = ownColor_.value_or(option.palette.color(QPalette::Button));
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    if (xpLook_) {
        const XpFaceState state{
            (option.state & QStyle::State_Enabled) != 0,
            (option.state & QStyle::State_MouseOver) != 0,
            down,
            (option.state & QStyle::State_HasFocus) &&
                (option.state & QStyle::State_KeyboardFocusChange),
        };
        drawXpFace(painter, option.rect, color, option.palette, state);
    } else {
        drawClassicFace(painter, option.rect, color, option.palette, down);
    }

    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
    // The XP look shows the focus in the face's outline, the classic look
    // in a dotted frame.
    if (!xpLook_ && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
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
