#pragma once

#include <QWidget>

// The part of the bar's entries that the window shows. The entries stand
// on an area as large as their layout asks; where the screen leaves the bar
// less room, the view shows a part of that area and scrolls over it.
class EntryView : public QWidget {
    Q_OBJECT
public:
    explicit EntryView(QWidget* bar);
    ~EntryView() override;

    // What the entries' controls are placed on, in the layout's pixels.
    QWidget* area() const { return area_; }

    // The view's and the area's sizes; the part shown stays where it was,
    // as far as the new sizes allow.
    void setSizes(const QSize& view, const QSize& area);
    // Shows the area's lower left part, next to the bar's fixed buttons.
    void showFoot();
    // Scrolls by the given pixels; positive values show what lies further
    // down or right.
    void scrollBy(int right, int down);
    // Scrolls the least that brings rect, in the area's pixels, into view.
    void ensureVisible(const QRect& rect);
    // Whether the area reaches past the view downwards or to the right.
    bool scrollsVertically() const;
    bool scrollsHorizontally() const;

private:
    // An entry that the keyboard's focus moves to is brought into view.
    void showFocused(QWidget* focused);

    // Moves the area so that `shown`, its pixel at the view's top left,
    // lies within the area's reach.
    void showFrom(QPoint shown);

    QWidget* area_;
};
