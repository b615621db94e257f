/*
 * Draws a tool window's title bar through the style and turns mouse presses on it into two
 * signals. Painting, height and hit test all start from option(), built afresh each time from the
 * window's title, its activation and closePressed_, so the close box is hit where it is drawn. A
 * left press begins either a close or a drag, and the release decides what is emitted; the bar
 * itself neither closes nor moves its window.
 */
#include "controls/title_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>

TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("titleBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QStyleOptionTitleBar TitleBar::option() const {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.text = window()->windowTitle();
    option.titleBarFlags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    if (window()->isActiveWindow()) {
        option.state |= QStyle::State_Active;
        option.titleBarState = Qt::WindowActive;
    }
    if (closePressed_) {
        option.activeSubControls = QStyle::SC_TitleBarCloseButton;
        option.state |= QStyle::State_Sunken;
    }
    return option;
}

QSize TitleBar::sizeHint() const {
    const QStyleOptionTitleBar titleOption = option();
    // The width of 0 leaves the bar's width to the layout; the height is the style's and, with the
    // Fixed policy, stays so.
    return {0, style()->pixelMetric(QStyle::PM_TitleBarHeight, &titleOption, this)};
}

bool TitleBar::onCloseBox(QPoint point) const {
    const QStyleOptionTitleBar titleOption = option();
    return style()->hitTestComplexControl(QStyle::CC_TitleBar, &titleOption, point, this) ==
           QStyle::SC_TitleBarCloseButton;
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTitleBar titleOption = option();
    titleOption.rect = rect();
    style()->drawComplexControl(QStyle::CC_TitleBar, &titleOption, &painter, this);
}

void TitleBar::changeEvent(QEvent* event) {
    // Activation changes how option() has the bar drawn, so it needs a repaint.
    if (event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(event);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Positions are relative to the bar. A press at (40, 8) released at (100, 38) emits dragged
    // with (60, 30).
    closePressed_ = onCloseBox(event->position().toPoint());
    dragging_ = !closePressed_;
    dragStart_ = event->position().toPoint();
    if (dragging_)
        setCursor(Qt::ClosedHandCursor);
    update();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Closing takes both press and release on the close box, so sliding off it before letting go
    // cancels.
    const bool closes = closePressed_ && onCloseBox(event->position().toPoint());
    // Both flags are read before they are cleared, and cleared before a signal runs foreign code.
    // This local hides the signal of the same name, hence "this->" below.
    const bool dragged = dragging_;
    closePressed_ = false;
    dragging_ = false;
    unsetCursor();
    update();
    if (closes)
        emit closeClicked();
    // The window moves once the drag ends: while it moves under a held
    // button, one compositor tells the pointer's place from where the
    // window stood at the press (sway), another from where it stands now
    // (KWin), and the window cannot know which place the compositor took.
    if (dragged)
        emit this->dragged(event->position().toPoint() - dragStart_);
}
