#pragma once

#include "bar/bar_window.h"
#include "controls/look_button.h"
#include "support/find_control.h"

#include <QLabel>
#include <QString>

#include <algorithm>
#include <vector>

// The bar's fixed buttons, each found by its object name.
struct BarControls {
    LookButton* optionsButton;
    LookButton* aboutButton;
    LookButton* quitButton;
};

inline BarControls controls(const BarWindow& bar) {
    return {findControl<LookButton>(bar, "optionsButton"),
            findControl<LookButton>(bar, "aboutButton"),
            findControl<LookButton>(bar, "quitButton")};
}

// The controls that the entries placed on the bar, in the order they were
// made, in the pixels of the area that the bar's view shows a part of.
inline std::vector<QWidget*> entryControls(const BarWindow& bar) {
    const auto children =
        findControl<QWidget>(bar, "entryArea")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

// The bar's shortcut buttons, top to bottom.
inline std::vector<LookButton*> shortcutButtons(const BarWindow& bar) {
    std::vector<LookButton*> buttons;
    for (QWidget* control : entryControls(bar))
        if (auto* button = qobject_cast<LookButton*>(control))
            buttons.push_back(button);
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](auto* a, auto* b) { return a->geometry().top() < b->geometry().top(); });
    return buttons;
}

// Where the bar puts the next entry it is given, as a user sees it: one
// more shortcut appears there.
inline QRect nextEntryPlace(BarWindow& bar) {
    bar.showAddedEntry(QStringLiteral("Probe"), QStringLiteral("probe"));
    return entryControls(bar).back()->geometry();
}

// A placed control as "button:caption" or "separator:caption".
inline QString describe(const QWidget* control) {
    if (const auto* button = qobject_cast<const LookButton*>(control))
        return QStringLiteral("button:") + button->caption();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return QStringLiteral("separator:") + label->text();
    return QStringLiteral("other");
}
