#include "color_button.h"

#include "classic_face.h"
#include "qt_colors.h"
#include "xp_face.h"

#include <QApplication>
#include <QImage>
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

// The image a button is put together in, shared by all buttons. Drawn on a
// device of the button's own size, the caption needs no clipping data for
// the whole window, which Qt's raster engine would set up anew for every
// button that draws text there, in proportion to the window's height.
QImage& buttonImage(const QWidget& button) {
    static QImage image;
    const qreal ratio = button.devicePixelRatio();
    const QSize deviceSize = button.size() * ratio;
    if (image.size() != deviceSize || image.devicePixelRatio() != ratio) {
        image = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
    }
    // Text takes its size in pixels from the resolution of its device.
    image.setDotsPerMeterX(qRound(button.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(button.logicalDpiY() / 0.0254));
    return image;
}

} // namespace

ColorButton::ColorButton(const QString& caption, bool xp, QWidget* parent)
    : QPushButton(parent), xpLook_(xp) {
    setStyle(lookStyle(xp));
    // Given here, not to QPushButton, the caption makes accessibility
    // describe a ColorButton at once, instead of first a QPushButton and
    // then, once shown, the ColorButton anew: one description per button.
    setText(caption);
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

// The face is drawn here, the caption and the focus frame by the style, all
// into an image of the button's size that then goes onto the window.
void ColorButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor color = ownColor_.value_or(option.palette.color(QPalette::Button));
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    QImage& image = buttonImage(*this);
    if (xpLook_) {
        const XpFaceState state{
            (option.state & QStyle::State_Enabled) != 0,
            (option.state & QStyle::State_MouseOver) != 0,
            down,
            (option.state & QStyle::State_HasFocus) &&
                (option.state & QStyle::State_KeyboardFocusChange),
        };
        drawXpFace(image, color, option.palette, state);
    } else {
        image.fill(Qt::transparent);
    }
    {
        QStylePainter painter(&image, this);
        // What painting on the button itself would start with.
        painter.setLayoutDirection(layoutDirection());
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setBackground(palette().brush(backgroundRole()));
        if (!xpLook_)
            drawClassicFace(painter, option.rect, color, option.palette, down);

        QStyleOptionButton caption = option;
        caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawControl(QStyle::CE_PushButtonLabel, caption);
        // The XP look shows the focus in the face's outline, the classic
        // look in a dotted frame.
        if (!xpLook_ && (option.state & QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    QPainter(this).drawImage(QPointF(0, 0), image);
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
