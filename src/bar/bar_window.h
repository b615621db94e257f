#pragma once

#include "bar_layout.h"
#include "colors.h"
#include "color_button.h"

#include <QWidget>

#include <functional>

class QAbstractButton;

// The bar: a narrow tool window above all others with a button per entry
// and the three fixed buttons below them.
class BarWindow : public QWidget {
    Q_OBJECT
public:
    // placeRemembered tells, when "Beenden" is clicked, whether the bar's
    // place is to be saved.
    explicit BarWindow(std::function<bool()> placeRemembered);

    ColorButton* optionsButton;
    ColorButton* aboutButton;
    ColorButton* quitButton;

    void load();
    void showOptions();
    void showAbout();
    void savePlaceAndQuit();

    // Places one entry at the row that nextEntry gives and advances
    // nextEntry to the next row.
    void addEntry(const QString& Text, const QString& Link, StoredColor Color);
    void openLink(QAbstractButton* Sender);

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
