#include "controls/look_button.h"

#include "controls/classic_face.h"
#include "controls/control_image.h"
#include "controls/look_button_accessible.h"
#include "controls/xp_face.h"
#include "platform/qt_colors.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// One style object per look for every button of the program: a style of its
// own per button would cost start-up time and memory on a long bar. They
// are never freed, as buttons may live until the very end of the program.
QStyle* lookStyle(ButtonLook look) {
    static QStyle* const fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    static QStyle* const classic = QStyleFactory::create(QStringLiteral("Windows"));
    return look == ButtonLook::Xp ? fusion : classic;
}

bool showsDown(const QStyleOptionButton& option) {
    return option.state & (QStyle::State_Sunken | QStyle::State_On);
}

// What of a button's state its XP face shows.
XpFaceState xpFaceState(const QStyleOptionButton& option) {
    const auto state = option.state;
    return {
        (state & QStyle::State_Enabled) != 0,
        (state & QStyle::State_MouseOver) != 0,
        showsDown(option),
        (state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange),
    };
}

} // namespace

LookButton::LookButton(const QString& caption, ButtonLook look, QWidget* parent)
    : LookButton(caption, look, parent, KeptCaption{}) {
    // Given here, not to QPushButton, the caption makes accessibility
    // describe a LookButton at once, instead of first a QPushButton and
    // then, once shown, the LookButton anew: one description per button.
    setText(caption);
}

LookButton::LookButton(const QString& caption, ButtonLook look, QWidget* parent, KeptCaption)
    : QPushButton(parent), caption_(caption), look_(look) {
    // Installed with the first button: Qt would look through its factories
    // again for each of a long bar's buttons.
    static const bool describedToAssistiveTools =
        (QAccessible::installFactory(lookButtonInterface), true);
    Q_UNUSED(describedToAssistiveTools);
    setStyle(lookStyle(look));
    // The accelerator works as it does for a caption told to Qt.
    setShortcut(QKeySequence::mnemonic(caption));
}

void LookButton::setLook(ButtonLook look) {
    if (look == look_)
        return;
    look_ = look;
    setStyle(lookStyle(look));
}

void LookButton::setColor(StoredColor color) {
    color_ = color;
    // Desktop colours come from the application's palette, never from a
    // colour that this button was given before.
    const QPalette desktop = QApplication::palette(this);
    const auto shown = platform::toQColor(color, desktop);
    if (!shown || *shown == desktop.color(QPalette::Button))
        ownColor_.reset();
    else
        ownColor_ = *shown;
    update();
}

void LookButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->text = caption_;
}

// The face is drawn here, the caption and the focus frame by the style.
void LookButton::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor color = ownColor_.value_or(option.palette.color(QPalette::Button));
    QStylePainter painter(this);
    if (drawsOnWholePixels(*this)) {
        QImage& image = controlImage(*this);
        if (look_ == ButtonLook::Xp)
            drawXpFace(image, color, option.palette, xpFaceState(option));
        else
            image.fill(Qt::transparent);
        QStylePainter imagePainter(&image, this);
        // What painting on the button itself starts with.
        imagePainter.setLayoutDirection(layoutDirection());
        imagePainter.setFont(font());
        imagePainter.setPen(palette().color(foregroundRole()));
        imagePainter.setBackground(palette().brush(backgroundRole()));
        if (look_ == ButtonLook::Classic)
            drawClassicFace(imagePainter, option.rect, color, option.palette, showsDown(option));
        drawCaption(imagePainter, option);
        imagePainter.end();
        painter.drawImage(QPointF(0, 0), image);
    } else {
        if (look_ == ButtonLook::Xp) {
            const qreal ratio = devicePixelRatio();
            QImage face(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            face.setDevicePixelRatio(ratio);
            drawXpFace(face, color, option.palette, xpFaceState(option));
            painter.drawImage(QPointF(0, 0), face);
        } else {
            drawClassicFace(painter, option.rect, color, option.palette, showsDown(option));
        }
        drawCaption(painter, option);
    }
    // The XP look shows the focus in the face's outline, the classic look in
    // a dotted frame, whose dots line up with the window's pixels.
    if (look_ == ButtonLook::Classic && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void LookButton::drawCaption(QStylePainter& painter, const QStyleOptionButton& option) const {
    QStyleOptionButton caption = option;
    // The classic look's frame would leave the caption less room than the
    // XP look's: both give it the XP look's, so that a caption that fits
    // in one look fits in the other.
    caption.rect =
        lookStyle(ButtonLook::Xp)->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);
}

void LookButton::keyPressEvent(QKeyEvent* event) {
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
