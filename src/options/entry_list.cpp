#include "options/entry_list.h"

#include <QMouseEvent>
#include <QSignalBlocker>

void EntryList::setKeyboardRow(int row) {
    const QSignalBlocker quiet(this);
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

bool EntryList::takesPress(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    ignoringLeftPress_ = !indexAt(event->position().toPoint()).isValid();
    return !ignoringLeftPress_;
}

void EntryList::mousePressEvent(QMouseEvent* event) {
    if (takesPress(event))
        QListWidget::mousePressEvent(event);
}

// Qt takes a double click off the items for a press there.
void EntryList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (takesPress(event))
        QListWidget::mouseDoubleClickEvent(event);
}

// The moves of an ignored press, and moves with another button held, would
// select as a drag does.
void EntryList::mouseMoveEvent(QMouseEvent* event) {
    if (!ignoringLeftPress_ && !(event->buttons() & ~Qt::LeftButton))
        QListWidget::mouseMoveEvent(event);
}

void EntryList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (!ignoringLeftPress_)
        QListWidget::mouseReleaseEvent(event);
    ignoringLeftPress_ = false;
}
