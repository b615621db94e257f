/*
 * Turns a stored entry into a child widget of the area: make takes the maker method that the
 * entry's kind points to and calls it on this object.
 */
#include "bar/bar_entry_controls.h"

#include "bar/link_button.h"
#include "bar/separator_panel.h"
#include "settings/stored_entry.h"

#include <utility>

BarEntryControls::BarEntryControls(QWidget* area, const LookButton& lookModel,
                                   std::function<void(const QString& link)> openLink)
    : area_(area), lookModel_(lookModel), openLink_(std::move(openLink)) {}

QWidget* BarEntryControls::make(const StoredEntry& entry) {
    const auto maker = entry.kind->barControl;
    return maker ? (this->*maker)(entry) : nullptr;
}

QWidget* BarEntryControls::linkButton(const StoredEntry& entry) {
    auto* button = new LinkButton(entry.text, entry.link, lookModel_.look(), area_);
    // The link is read at the click, not captured now. The lambda uses this object, which must
    // therefore outlive the button's clicks.
    QObject::connect(button, &LinkButton::clicked, area_,
                     [this, button] { openLink_(button->link()); });
    button->setColor(*entry.color);
    return button;
}

QWidget* BarEntryControls::captionPanel(const StoredEntry& entry) {
    return new SeparatorPanel(entry.text, *entry.color, entry.kind->spokenName, area_);
}
