/*
 * Defines the kinds of entry as constant tables and picks one by comparing a link with their
 * markers. What a kind leaves out stays empty or null, which is how columnBreak comes to have
 * neither a row span nor a control.
 */
#include "settings/entry_kinds.h"

#include "settings/stored_entry.h"

namespace settings::entryKinds {

// Reaches from -17 to 3 relative to the pitch line; separator's span from -15 to 1.
const EntryKind shortcut{
    .rowSpan = RowSpan{-17, 20},
    .barControl = &EntryControls::linkButton,
};
const EntryKind separator{
    .marker = QStringLiteral("L_Separator"),
    // A separator without a caption still shows in the list, as a line.
    .emptyCaption = QStringLiteral("======"),
    .spokenName = QStringLiteral("Separator"),
    .rowSpan = RowSpan{-15, 16},
    .barControl = &EntryControls::captionPanel,
};
const EntryKind columnBreak{
    .marker = QStringLiteral("S_Separator"),
    .spokenName = QStringLiteral("Spaltenumbruch"),
    .fixedCaption = QStringLiteral("Neue Spalte"),
};

} // namespace settings::entryKinds

StoredEntry EntryKind::addedEntry(const QString& typedCaption) const {
    return {fixedCaption.isEmpty() ? typedCaption : fixedCaption, marker, std::nullopt};
}

const EntryKind& settings::kindOfLink(const QString& link) {
    // shortcut has no marker to compare; it is the fallback, so an empty link gets it too.
    for (const EntryKind* kind :
         {&settings::entryKinds::separator, &settings::entryKinds::columnBreak})
        if (link == kind->marker)
            return *kind;
    return settings::entryKinds::shortcut;
}
