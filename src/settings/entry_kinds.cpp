#include "entry_kinds.h"

#include "stored_entry.h"

namespace entryKinds {

const EntryKind shortcut{QString(), QString(),        QString(),
                         QString(), RowSpan{-17, 20}, &EntryControls::linkButton};
// A separator without a caption still shows in the list, as a line.
const EntryKind separator{QStringLiteral("L_Separator"),
                          QStringLiteral("======"),
                          QStringLiteral("Separator"),
                          QString(),
                          RowSpan{-15, 16},
                          &EntryControls::captionPanel};
const EntryKind columnBreak{
    QStringLiteral("S_Separator"), QString(),    QStringLiteral("Spaltenumbruch"),
    QStringLiteral("Neue Spalte"), std::nullopt, nullptr};

} // namespace entryKinds

StoredEntry EntryKind::addedEntry(const QString& typedCaption) const {
    return {fixedCaption.isEmpty() ? typedCaption : fixedCaption, marker, std::nullopt};
}

const EntryKind& kindOfLink(const QString& link) {
    for (const EntryKind* kind : {&entryKinds::separator, &entryKinds::columnBreak})
        if (link == kind->marker)
            return *kind;
    return entryKinds::shortcut;
}
