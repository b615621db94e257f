#pragma once

#include "bar_layout.h"
#include "color_button.h"
#include "colors.h"
#include "entry_store.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;

// The bar: a narrow tool window above all others with a button per entry
// and the three fixed buttons below them.
class BarWindow : public QWidget {
    Q_OBJECT
public:
    // placeRemembered tells, when "Beenden" is clicked, whether the bar's
    // place is to be saved.
    BarWindow(EntryStore& store, std::function<bool()> placeRemembered);

    // Builds the bar from the settings file: its size, place, look and a
    // control per stored entry.
    void load();

    // The bar with the window manager's frame, or the window that holds it,
    // as the window system tells it now.
    QRect outerGeometry() const;

public slots:
    // An entry just added to the file shows at once, in the face colour; its
    // stored colour shows once the bar is next built from the file.
    void showAddedEntry(const QString& caption, const QString& link);

signals:
    void optionsRequested();
    // Entries dropped on the bar were added to the file and placed.
    void entriesAdded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Dropped files, folders, desktop entries and addresses are added as
    // entries at the end of the list.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void showAbout();
    void savePlaceAndQuit();

private:
    // Places one entry at the next row; the fixed buttons follow with
    // placeFixedButtons, once for a whole list of entries.
    void placeEntry(const QString& caption, const QString& link, StoredColor color);
    // Sizes the bar to its frame and moves the fixed buttons below the entries.
    void placeFixedButtons();
    void openLink(const QAbstractButton* button);
    // Adds entries to the file in one operation and places them.
    void addDropped(const std::vector<StoredEntry>& entries);
    QPoint fittedPlace(QPoint place) const;
    // Fits the place asked for once the window manager's frame is known.
    void fitInFrame();

    EntryStore& store_;
    std::function<bool()> placeRemembered_;
    BarState layout_;
    BarFrame frame_;
    // Where the bar asked to stand, which the window manager may not have
    // granted yet.
    QPoint askedPlace_;
    bool fittedInFrame_ = false;

    ColorButton* optionsButton;
    ColorButton* aboutButton;
    ColorButton* quitButton;
};
