#pragma once

#include <QLineEdit>

// The link field. A file, folder, desktop entry or address dropped on it is
// offered as the link that opens it; dropped text goes in as typed text.
class LinkEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LinkEdit(QWidget* parent) : QLineEdit(parent) {}

signals:
    // One item was dropped; caption is the one a drop on the bar gives it.
    void itemDropped(const QString& caption, const QString& link);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
