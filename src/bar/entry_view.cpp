#include "entry_view.h"

#include <QChildEvent>

#include <algorithm>

EntryView::EntryView(QWidget* bar) : QWidget(bar), area_(new QWidget(this)) {
    setObjectName(QStringLiteral("entryView"));
    area_->setObjectName(QStringLiteral("entryArea"));
    area_->installEventFilter(this);
}

bool EntryView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    else if (event->type() == QEvent::FocusIn && watched->parent() == area_)
        ensureVisible(static_cast<QWidget*>(watched)->geometry());
    return QWidget::eventFilter(watched, event);
}

void EntryView::setSizes(const QSize& view, const QSize& area) {
    const QPoint shown = -area_->pos();
    resize(view);
    area_->resize(area);
    showFrom(shown);
}

void EntryView::showFoot() {
    showFrom({0, area_->height() - height()});
}

void EntryView::scrollBy(int right, int down) {
    showFrom(-area_->pos() + QPoint(right, down));
}

void EntryView::ensureVisible(const QRect& rect) {
    QPoint shown = -area_->pos();
    // The rect's start wins where it is larger than the view.
    shown.setX(std::min(std::max(shown.x(), rect.right() + 1 - width()), rect.left()));
    shown.setY(std::min(std::max(shown.y(), rect.bottom() + 1 - height()), rect.top()));
    showFrom(shown);
}

bool EntryView::scrollsVertically() const {
    return area_->height() > height();
}

bool EntryView::scrollsHorizontally() const {
    return area_->width() > width();
}

void EntryView::showFrom(QPoint shown) {
    shown.setX(std::clamp(shown.x(), 0, std::max(0, area_->width() - width())));
    shown.setY(std::clamp(shown.y(), 0, std::max(0, area_->height() - height())));
    area_->move(-shown);
}
