#pragma once

#include "settings/colors.h"
#include "settings/entry_store.h"

#include <QPoint>
#include <QWidget>

#include <functional>

class LookButton;
class ColorSwatch;
class EntryList;
class LinkEdit;
class NumberSpinBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The options window: the entry list with its editing fields and
// operations, and the program options. A view over the entry store: each
// operation reads the fields, asks the store, tells the user of a refusal
// and shows the list as the file now holds it.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    // barPosition tells where the bar stands, for "&Schließen" to save.
    OptionsWindow(EntryStore& store, std::function<QPoint()> barPosition);

    // Fills the program options and the list from the settings file.
    void load();

    // Whether "Beenden" is to save the bar's position: the choice as it stands
    // now, saved or not.
    bool remembersPosition() const;

public slots:
    // Shows the list as the file now holds it, keeping the selection, the
    // fields and the options as they stand: entries were added elsewhere.
    void refreshList();

signals:
    // An entry was added to the file; the bar shows it at once.
    void entryAdded(const QString& caption, const QString& link);
    // The options are saved; the program is to start anew with them.
    void restartRequested();

private slots:
    void showSelectedEntry();
    void pickFile();
    // Takes a dropped item's link, and its caption where none is typed.
    void takeDroppedItem(const QString& caption, const QString& link);
    void pickColor();
    void describeColorButton();
    void resetColor();
    void addEntry();
    void changeSelectedEntry();
    void addSeparator();
    void addColumnBreak();
    void moveSelectedUp();
    void moveSelectedDown();
    void deleteSelectedEntry();
    void saveAndRestart();

private:
    void createControls();
    void connectControls();
    void fillList();
    // Empties the list and fills it again from the settings file, with
    // nothing selected and the keyboard position on entry number keyboardAt
    // (on the last one where there are fewer; on none for 0).
    void reload(int keyboardAt);
    // The number of the entry at the keyboard position, 0 for none.
    int keyboardEntry() const;
    // Places an added entry on the bar and shows the list as the file now
    // holds it; true when the entry was added.
    bool finishAdd(const OperationResult& result, const QString& caption, const QString& link);
    void moveSelected(OperationResult (EntryStore::*move)(int number));
    // Adds the entry that the kind's own button adds.
    void addOfKind(const EntryKind& kind);
    // The selected entry's number, or 0 when none is selected.
    int selectedEntry() const;
    void selectEntry(int number);
    void clearFields();

    EntryStore& store_;
    std::function<QPoint()> barPosition_;
    // What the file and colour dialogs offer when they open again.
    QString lastChosenFile_;
    StoredColor lastChosenColor_ = 0;

    QGroupBox* entriesGroup_;
    EntryList* entryList_;
    LookButton* moveUpButton_;
    LookButton* moveDownButton_;
    LookButton* addSeparatorButton_;
    LookButton* deleteButton_;
    LookButton* addColumnBreakButton_;
    QGroupBox* entryGroup_;
    QLabel* captionLabel_;
    QLabel* linkLabel_;
    QLabel* colorLabel_;
    QLineEdit* captionEdit_;
    LookButton* pickFileButton_;
    LinkEdit* linkEdit_;
    LookButton* resetColorButton_;
    ColorSwatch* colorSwatch_;
    LookButton* pickColorButton_;
    LookButton* addEntryButton_;
    LookButton* changeEntryButton_;
    QGroupBox* programOptionsGroup_;
    QLabel* columnWidthLabel_;
    QLabel* buttonsPerColumnLabel_;
    NumberSpinBox* columnWidthSpin_;
    QCheckBox* rememberPositionCheck_;
    QCheckBox* xpLookCheck_;
    NumberSpinBox* buttonsPerColumnSpin_;
    LookButton* saveAndRestartButton_;
};
