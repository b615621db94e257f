#pragma once

#include "settings/colors.h"

#include <QColor>
#include <QPushButton>

class QStyleOptionButton;
class QStylePainter;

#include <optional>

// How a button is drawn: as the Fusion style draws it, or as the classic
// Windows style does.
enum class ButtonLook { Classic, Xp };

// The push button of both windows, drawn in either look and in a colour of
// its own.
class LookButton : public QPushButton {
    Q_OBJECT
public:
    // Given the look at once, a bar's buttons are not restyled after creation.
    LookButton(const QString& caption, ButtonLook look, QWidget* parent);

    // What the button shows, "&" marking its accelerator. Qt's text() is
    // empty on a button that keeps its caption to itself.
    const QString& caption() const { return caption_; }

    void setLook(ButtonLook look);
    ButtonLook look() const { return look_; }

    void setColor(StoredColor color);
    StoredColor color() const { return color_; }

    // The colour the button's face is drawn in: its own, or the palette's
    // button colour when it shows the desktop's.
    QColor faceColor() const { return ownColor_.value_or(palette().color(QPalette::Button)); }

protected:
    // A button of the many on a long bar keeps its caption to itself: told
    // to Qt, the caption has Qt describe the button to assistive tools at
    // once, in its own description, dearer than ours (look_button_accessible.h),
    // which Qt makes only once the button is shown.
    struct KeptCaption {};
    LookButton(const QString& caption, ButtonLook look, QWidget* parent, KeptCaption);

    void initStyleOption(QStyleOptionButton* option) const override;
    void paintEvent(QPaintEvent* event) override;
    // Enter clicks a focused button as Space does, in every window and not
    // only in dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawCaption(QStylePainter& painter, const QStyleOptionButton& option) const;

    QString caption_;
    ButtonLook look_;
    StoredColor color_ = buttonFaceColor;
    std::optional<QColor> ownColor_;
};
