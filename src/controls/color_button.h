#pragma once

#include "colors.h"

#include <QColor>
#include <QPushButton>

class QStyleOptionButton;
class QStylePainter;

#include <optional>

// A push button that can be drawn in the XP look and in a colour of its own.
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    // Given the look at once, a bar's buttons are not restyled after creation.
    ColorButton(const QString& caption, bool xp, QWidget* parent);

    // The XP look: on, the button is drawn as the Fusion style draws it;
    // off, as the classic Windows style does.
    void setXpLook(bool on);
    bool xpLook() const { return xpLook_; }

    void setColor(StoredColor color);
    StoredColor color() const { return color_; }

    // The colour the button's face is drawn in: its own, or the palette's
    // button colour when it shows the desktop's.
    QColor faceColor() const { return ownColor_.value_or(palette().color(QPalette::Button)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter clicks a focused button as Space does, in every window and not
    // only in dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawCaption(QStylePainter& painter, const QStyleOptionButton& option) const;

    bool xpLook_ = false;
    StoredColor color_ = buttonFaceColor;
    std::optional<QColor> ownColor_;
};
