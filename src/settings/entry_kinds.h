#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QWidget;
struct StoredEntry;

// Where an entry's control stands in its row of the bar: its top, counted
// from the row's pitch line, and its height.
struct RowSpan {
    std::int32_t top;
    std::int32_t height;
};

// The controls the bar makes for entries. The bar implements them; the
// kinds below say which one each kind gets, so that the bar never asks for
// an entry's kind.
class EntryControls {
public:
    // A button that opens the entry's link.
    virtual QWidget* linkButton(const StoredEntry& entry) = 0;
    // The entry's caption in bold on a panel of its colour.
    virtual QWidget* captionPanel(const StoredEntry& entry) = 0;

protected:
    ~EntryControls() = default;
};

// One kind of entry and everything that differs by it. An entry's kind
// follows from its link alone and is decided when the entry is read.
struct EntryKind {
    // The "Link" that makes an entry of this kind, matched case-sensitively;
    // empty for the kind that every other link makes.
    QString marker{};
    // What the options list shows for an entry of this kind without a
    // caption.
    QString emptyCaption{};
    // The kind's name to assistive tools; empty where an entry is known by
    // its caption and described by its link.
    QString spokenName{};
    // The caption that the kind's own add operation writes whatever is
    // typed; empty where it writes the caption typed.
    QString fixedCaption{};
    // Where the bar places it in its row; none for an entry that begins a
    // new column instead.
    std::optional<RowSpan> rowSpan{};
    // The bar's control for it; none for an entry that shows no control.
    QWidget* (EntryControls::*barControl)(const StoredEntry&) = nullptr;

    // The entry that the kind's own add operation writes for the caption
    // typed. It carries no colour of its own, so none is written.
    StoredEntry addedEntry(const QString& typedCaption) const;
};

namespace settings::entryKinds {

extern const EntryKind shortcut;
extern const EntryKind separator;
extern const EntryKind columnBreak;

} // namespace settings::entryKinds

namespace settings {

// The kind that a link makes.
const EntryKind& kindOfLink(const QString& link);

} // namespace settings
