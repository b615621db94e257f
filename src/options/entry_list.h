#pragma once

#include <QListWidget>

// The options window's list of entries. Only a left click on an item chooses
// it: a click below the items keeps the selection, as the user still sees
// that entry in the fields, and the other mouse buttons neither select nor
// choose.
class EntryList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    // Puts the keyboard position on row (none for -1) without selecting it,
    // so that End, Home and the arrows start there while nothing is chosen;
    // the list's own signals stay quiet.
    void setKeyboardRow(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether a press or double click is a left one on an item; one off the
    // items starts a press that is ignored.
    bool takesPress(const QMouseEvent* event);

    // A left press off the items: its moves and its release are ignored too.
    bool ignoringLeftPress_ = false;
};
