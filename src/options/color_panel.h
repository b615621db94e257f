#pragma once

#include "colors.h"

#include <QFrame>

// A framed field that shows a colour; clNone shows as "no colour".
class ColorPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColorPanel(QWidget* parent = nullptr);

    void setColor(TColor color);
    TColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clBtnFace;
};
