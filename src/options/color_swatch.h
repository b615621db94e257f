#pragma once

#include "colors.h"

#include <QFrame>

// A framed field that shows a colour; noColor shows as "no colour". Its
// accessible name is the colour's name.
class ColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    void setColor(StoredColor color);
    StoredColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StoredColor color_ = buttonFaceColor;
};
