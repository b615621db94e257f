#pragma once

#include <QDialog>

// The About box of the bar's "Über..." button.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};
