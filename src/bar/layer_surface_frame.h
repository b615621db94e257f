#pragma once

#include <QPoint>
#include <QWidget>

class TitleBar;

// The bar's window on the layer shell, where the compositor draws no title
// bar: a title bar of its own above the bar, by which the window is moved
// and closed as a tool window is.
class LayerSurfaceFrame : public QWidget {
    Q_OBJECT
public:
    // Takes content in, below the title bar; its close box closes content.
    explicit LayerSurfaceFrame(QWidget& content);

private slots:
    void moveBy(QPoint distance);

private:
    TitleBar* titleBar_;
};
