#pragma once

#include "bar_layout.h"
#include "colors.h"
#include "lmd_button.h"

#include <QWidget>

#include <functional>

class QAbstractButton;

// The bar: a narrow tool window above all others with a button per entry
// and the three fixed buttons below them.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // placeRemembered tells, when "Beenden" is clicked, whether the bar's
    // place is to be saved.
    explicit TForm1(std::function<bool()> placeRemembered);

    LmdButton* Option;
    LmdButton* About;
    LmdButton* CloseBut;

    void FormCreate();
    void OptionClick();
    void AboutClick();
    void CloseButClick();

    // Places one entry at the row that BarEntryNo gives and advances
    // BarEntryNo to the next row.
    void AddBarEntry(const QString& Text, const QString& Link, TColor Color);
    void BarButtonClick(QAbstractButton* Sender);

    const BarState& layoutState() const { return layout_; }

signals:
    void optionsRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void fitOnScreen();

    std::function<bool()> placeRemembered_;
    BarState layout_;
    bool fittedInFrame_ = false;
};
