/*
 * Gathers the options window's widgets into one struct of typed pointers, so a test can drive them
 * directly. controls() looks up each one through findControl, which throws on a missing name or a
 * widget of another type, so a returned struct holds no null pointer. The window keeps ownership,
 * and the pointers are good only while its widgets live.
 */
#pragma once

#include "controls/look_button.h"
#include "options/color_swatch.h"
#include "options/number_spin_box.h"
#include "options/options_window.h"
#include "support/find_control.h"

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
    QCheckBox* rememberPositionCheck;
    QCheckBox* xpLookCheck;
    LookButton* moveUpButton;
    LookButton* moveDownButton;
    LookButton* addSeparatorButton;
    LookButton* deleteButton;
    LookButton* addColumnBreakButton;
    LookButton* pickFileButton;
    LookButton* resetColorButton;
    LookButton* pickColorButton;
    LookButton* addEntryButton;
    LookButton* changeEntryButton;
    LookButton* saveAndRestartButton;
};

inline OptionsControls controls(const OptionsWindow& window) {
    // The values fill the members by position, not by name: a new control must take the same place
    // here as in the struct. Two LookButton lines swapped would still compile, and a test using
    // moveUpButton would then click the moveDownButton widget.
    return {
        findControl<QListWidget>(window, "entryList"),
        findControl<QLineEdit>(window, "captionEdit"),
        findControl<QLineEdit>(window, "linkEdit"),
        findControl<ColorSwatch>(window, "colorSwatch"),
        findControl<NumberSpinBox>(window, "columnWidthSpin"),
        findControl<NumberSpinBox>(window, "buttonsPerColumnSpin"),
        findControl<QCheckBox>(window, "rememberPositionCheck"),
        findControl<QCheckBox>(window, "xpLookCheck"),
        findControl<LookButton>(window, "moveUpButton"),
        findControl<LookButton>(window, "moveDownButton"),
        findControl<LookButton>(window, "addSeparatorButton"),
        findControl<LookButton>(window, "deleteButton"),
        findControl<LookButton>(window, "addColumnBreakButton"),
        findControl<LookButton>(window, "pickFileButton"),
        findControl<LookButton>(window, "resetColorButton"),
        findControl<LookButton>(window, "pickColorButton"),
        findControl<LookButton>(window, "addEntryButton"),
        findControl<LookButton>(window, "changeEntryButton"),
        findControl<LookButton>(window, "saveAndRestartButton"),
    };
}
