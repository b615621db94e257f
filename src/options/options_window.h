#pragma once

#include "color_swatch.h"
#include "colors.h"
#include "color_button.h"
#include "number_spin_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <functional>

// The options window: the entry list with its editing fields and
// operations, the program options, and "&Schließen".
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    // barPlace tells where the bar stands, for "&Schließen" to save.
    explicit OptionsWindow(std::function<QPoint()> barPlace);
    ~OptionsWindow() override;

    QGroupBox* entriesGroup;
    QListWidget* entryList;
    ColorButton* moveUpButton;
    ColorButton* moveDownButton;
    ColorButton* addSeparatorButton;
    ColorButton* deleteButton;
    ColorButton* addColumnBreakButton;
    QGroupBox* entryGroup;
    QLabel* captionLabel;
    QLabel* linkLabel;
    QLabel* colorLabel;
    QLineEdit* captionEdit;
    ColorButton* pickFileButton;
    QLineEdit* linkEdit;
    ColorButton* resetColorButton;
    ColorSwatch* colorSwatch;
    ColorButton* pickColorButton;
    ColorButton* addEntryButton;
    ColorButton* changeEntryButton;
    QGroupBox* programOptionsGroup;
    QLabel* columnWidthLabel;
    QLabel* buttonsPerColumnLabel;
    NumberSpinBox* columnWidthSpin;
    QCheckBox* rememberPlaceCheck;
    QCheckBox* xpLookCheck;
    NumberSpinBox* buttonsPerColumnSpin;
    ColorButton* saveAndRestartButton;

    // The fill: program options and one list item per stored entry.
    void load();
    // Empties the list and fills it again from the settings file.
    void reload();

    void showSelectedEntry();
    void pickFile();
    void pickColor();
    void resetColor();
    void SpinEdit1Change();

    void addEntry();
    void changeSelectedEntry();
    void addSeparator();
    void addColumnBreak();

    void moveSelectedUp();
    void moveSelectedDown();
    void deleteSelectedEntry();

    void saveAndRestart();

signals:
    // An entry was added to the file; the bar shows it at once.
    void entryAdded(const QString& text, const QString& link);

private:
    std::function<QPoint()> barPlace_;
    // What the file and colour dialogs offer when they open again.
    QString lastChosenFile_;
    StoredColor lastChosenColor_ = 0;
};
