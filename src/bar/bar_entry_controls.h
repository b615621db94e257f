#pragma once

#include "settings/entry_kinds.h"

#include <QString>

#include <functional>

class LookButton;

// Makes the controls of the bar's entries on the area that shows them,
// each as its kind asks.
class BarEntryControls final : public EntryControls {
public:
    // New buttons take the look of lookModel; a click opens the button's
    // link through openLink.
    BarEntryControls(QWidget* area, const LookButton& lookModel,
                     std::function<void(const QString& link)> openLink);

    // The entry's control, or nullptr where its kind shows none.
    QWidget* make(const StoredEntry& entry);

    QWidget* linkButton(const StoredEntry& entry) override;
    QWidget* captionPanel(const StoredEntry& entry) override;

private:
    QWidget* area_;
    const LookButton& lookModel_;
    std::function<void(const QString& link)> openLink_;
};
