#include "bar/entry_view.h"

#include <QApplication>

#include <algorithm>

EntryView::EntryView(QWidget* bar) : QWidget(bar), area_(new QWidget(this)) {
    setObjectName(QStringLiteral("entryView"));
    area_->setObjectName(QStringLiteral("entryArea"));
    // Watched here and not by an event filter on every entry, which would
    // cost each entry a record of its own.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { showFocused(focused); });
}

// The focus also changes while the bar is destroyed, when this view may be
// gone already.
EntryView::~EntryView() {
    disconnect(qApp, nullptr, this, nullptr);
}

void EntryView::showFocused(QWidget* focused) {
    if (focused && focused->parentWidget() == area_)
        ensureVisible(focused->geometry());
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
