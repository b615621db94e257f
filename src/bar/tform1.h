#pragma once

#include "colors.h"
#include "lmd_button.h"

#include <QWidget>

class QAbstractButton;

// The bar: a narrow tool window above all others with a button per entry
// and the three fixed buttons below them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();

    LmdButton* Option;
    LmdButton* About;
    LmdButton* CloseBut;

    void FormCreate();
    void OptionClick();
    void AboutClick();
    void CloseButClick();

    // Places one entry at the row that BarEntryNo gives; the caller advances
    // BarEntryNo afterwards.
    void AddBarEntry(const QString& Text, const QString& Link, TColor Color);
    void BarButtonClick(QAbstractButton* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TForm1* Form1;
