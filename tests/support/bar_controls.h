#pragma once

#include "tform1.h"

#include <QLabel>
#include <QString>

#include <algorithm>
#include <vector>

// The controls that the entries placed on the bar, in the order they were
// made: every child but the three fixed buttons.
inline std::vector<QWidget*> entryControls(const TForm1& bar) {
    std::vector<QWidget*> controls;
    for (QWidget* child : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != bar.Option && child != bar.About && child != bar.CloseBut)
            controls.push_back(child);
    return controls;
}

// The bar's shortcut buttons, top to bottom.
inline std::vector<LmdButton*> shortcutButtons(const TForm1& bar) {
    std::vector<LmdButton*> buttons;
    for (QWidget* control : entryControls(bar))
        if (auto* button = qobject_cast<LmdButton*>(control))
            buttons.push_back(button);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](auto* a, auto* b) { return a->geometry().top() < b->geometry().top(); });
    return buttons;
}

// A placed control as "button:caption" or "separator:caption".
inline QString describe(const QWidget* control) {
    if (const auto* button = qobject_cast<const LmdButton*>(control))
        return QStringLiteral("button:") + button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return QStringLiteral("separator:") + label->text();
    return QStringLiteral("other");
}
