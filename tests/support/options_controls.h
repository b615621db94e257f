/*
 * Collects the widgets of an options window into one struct of typed pointers, so that a test can
 * reach them without repeating names and casts. The lookup runs once per call to controls(),
 * through findControl, and the struct is then a plain snapshot. The window keeps ownership, so the
 * pointers must not be used after it is gone.
 */
#pragma once

#include "color_button.h"
#include "color_swatch.h"
#include "find_control.h"
#include "number_spin_box.h"
#include "options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// The options window's controls, each found by its object name.
struct OptionsControls {
    QListWidget* entryList;
    QLineEdit* captionEdit;
    QLineEdit* linkEdit;
    ColorSwatch* colorSwatch;
    NumberSpinBox* columnWidthSpin;
    NumberSpinBox* buttonsPerColumnSpin;
    QCheckBox* rememberPlaceCheck;
    QCheckBox* xpLookCheck;
    // Neighbours of one type, as from here on, can be swapped without a compile error; their order
    // must match the list in controls().
    ColorButton* moveUpButton;
    ColorButton* moveDownButton;
    ColorButton* addSeparatorButton;
    ColorButton* deleteButton;
    ColorButton* addColumnBreakButton;
    ColorButton* pickFileButton;
    ColorButton* resetColorButton;
    ColorButton* pickColorButton;
    ColorButton* addEntryButton;
    ColorButton* changeEntryButton;
    ColorButton* saveAndRestartButton;
};

// Fills the struct by position, not by name: the first lookup goes to entryList, the second to
// captionEdit, and so on. A new field needs its lookup at the same place in both lists. No field
// is ever null, because findControl throws at the first control it misses. A widget with the right
// name but another class counts as missing too, since the search also matches the type.
inline OptionsControls controls(const OptionsWindow& window) {
    return {
        findControl<QListWidget>(window, "entryList"),
        findControl<QLineEdit>(window, "captionEdit"),
        findControl<QLineEdit>(window, "linkEdit"),
        findControl<ColorSwatch>(window, "colorSwatch"),
        findControl<NumberSpinBox>(window, "columnWidthSpin"),
        findControl<NumberSpinBox>(window, "buttonsPerColumnSpin"),
        findControl<QCheckBox>(window, "rememberPlaceCheck"),
        findControl<QCheckBox>(window, "xpLookCheck"),
        findControl<ColorButton>(window, "moveUpButton"),
        findControl<ColorButton>(window, "moveDownButton"),
        findControl<ColorButton>(window, "addSeparatorButton"),
        findControl<ColorButton>(window, "deleteButton"),
        findControl<ColorButton>(window, "addColumnBreakButton"),
        findControl<ColorButton>(window, "pickFileButton"),
        findControl<ColorButton>(window, "resetColorButton"),
        findControl<ColorButton>(window, "pickColorButton"),
        findControl<ColorButton>(window, "addEntryButton"),
        findControl<ColorButton>(window, "changeEntryButton"),
        findControl<ColorButton>(window, "saveAndRestartButton"),
    };
}
