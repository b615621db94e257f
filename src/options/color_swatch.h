#pragma once

#include "settings/colors.h"

#include <QFrame>

// A framed field that shows a colour; noColor shows as "no colour". Its
// accessible name is the colour's name, which a screen reader says when
// the field gets the keyboard; Space or Enter there asks for another colour.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    void setColor(StoredColor color);
    StoredColor color() const { return color_; }

signals:
    void colorChanged();
    void colorRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StoredColor color_ = buttonFaceColor;
};
