#pragma once

#include "bar/bar_entry_controls.h"
#include "bar/bar_layout.h"
#include "controls/look_button.h"
#include "settings/colors.h"
#include "settings/entry_store.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class EntryView;

// The bar: a narrow tool window above all others with a button per entry
// and the three fixed buttons below them.
class BarWindow : public QWidget {
    Q_OBJECT
public:
    // positionRemembered tells, when "Beenden" is clicked, whether the bar's
    // position is to be saved.
    BarWindow(EntryStore& store, std::function<bool()> positionRemembered);

    // Builds the bar from the settings file: its size, position, look and a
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
    // The wheel anywhere over the bar scrolls its entries where the screen
    // cannot show them all.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Dropped files, folders, desktop entries and addresses are added as
    // entries at the end of the list.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void showAbout();
    void savePositionAndQuit();

private:
    // Places one entry at the next row; the bar follows with fitOnScreen,
    // once for a whole list of entries.
    QWidget* placeEntry(const StoredEntry& entry);
    // Sizes the bar to its layout as far as the screen it stands on allows,
    // with the fixed buttons at its foot, and moves it there from `position`,
    // the outer top left asked for.
    void fitOnScreen(QPoint position);
    QMargins outerMargins() const;
    // Fits the bar again where it stands, after entries were added, and
    // shows the last of them.
    void fitAfterAdding(const QWidget* lastAdded);
    void openLink(const QString& link);
    // Adds entries to the file in one operation and places them.
    void addDropped(const std::vector<StoredEntry>& entries);
    // Fits the position asked for once the window manager's frame is known.
    void fitInFrame();

    EntryStore& store_;
    std::function<bool()> positionRemembered_;
    BarState layout_;
    BarClientArea clientArea_;
    // Where the bar asked to stand, which the window manager may not have
    // granted yet.
    QPoint askedPosition_;
    bool fittedInFrame_ = false;

    EntryView* entryView_;
    LookButton* optionsButton_;
    LookButton* aboutButton_;
    LookButton* quitButton_;
    std::unique_ptr<BarEntryControls> entryControls_;
};
