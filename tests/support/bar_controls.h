#pragma once

#include "bar_window.h"

#include <QLabel>
#include <QString>

#include <algorithm>
#include <vector>

// The controls that the entries placed on the bar, in the order they were
// made: every child but the three fixed buttons.
inline std::vector<QWidget*> entryControls(const BarWindow& bar) {
    std::vector<QWidget*> controls;
    for (QWidget* child : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != bar.optionsButton && child != bar.aboutButton && child != bar.quitButton)
            controls.push_back(child);
    return controls;
}

// The bar's shortcut buttons, top to bottom.
inline std::vector<ColorButton*> shortcutButtons(const BarWindow& bar) {
    std::vector<ColorButton*> buttons;
    for (QWidget* control : entryControls(bar))
        if (auto* button = qobject_cast<ColorButton*>(control))
            buttons.push_back(button);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](auto* a, auto* b) { return a->geometry().top() < b->geometry().top(); });
    return buttons;
}

// A placed control as "button:caption" or "separator:caption".
inline QString describe(const QWidget* control) {
    if (const auto* button = qobject_cast<const ColorButton*>(control))
        return QStringLiteral("button:") + button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return QStringLiteral("separator:") + label->text();
    return QStringLiteral("other");
}
