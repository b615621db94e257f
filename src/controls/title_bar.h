#pragma once

#include <QPoint>
#include <QWidget>

class QStyleOptionTitleBar;

// The narrow title bar of a tool window, with its title and a close box,
// for a window that the window system gives none.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent);

    QSize sizeHint() const override;

signals:
    void closeClicked();
    // A drag of the title ended distance away from where it began.
    void dragged(QPoint distance);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shows whether its window holds the keyboard.
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStyleOptionTitleBar option() const;
    bool onCloseBox(QPoint point) const;

    QPoint dragStart_;
    bool dragging_ = false;
    bool closePressed_ = false;
};
