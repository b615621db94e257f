#pragma once

#include "colors.h"

#include <QPalette>
#include <QPushButton>

#include <optional>

// A push button that can be drawn in the XP look and in a colour of its own.
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    // The look is chosen at creation, as a change of style is costly.
    ColorButton(const QString& caption, bool xp, QWidget* parent);

    // The XP look: on, the button is drawn in the Fusion style; off, in the
    // classic Windows style.
    void setXpLook(bool on);
    bool xpLook() const { return xpLook_; }

    void setColor(StoredColor color);
    StoredColor color() const { return color_; }

    // The palette the button is drawn with: its colour's, or the widget's
    // own when it shows the desktop's button colour.
    QPalette drawingPalette() const { return colorPalette_.value_or(palette()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter clicks a focused button as Space does, in every window and not
    // only in dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool xpLook_ = false;
    StoredColor color_ = buttonFaceColor;
    std::optional<QPalette> colorPalette_;
};
