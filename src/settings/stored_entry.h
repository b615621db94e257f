#pragma once

#include "settings/colors.h"
#include "settings/entry_kinds.h"
#include "settings/ini_file.h"

#include <QString>

#include <optional>

// The values of one entry, as its section "Button_<n>" holds them.
struct StoredEntry {
    QString text;
    QString link;
    // Separators and column breaks are written without a colour.
    std::optional<StoredColor> color;
    // Decided once, from the link the entry is made with.
    const EntryKind* kind = &settings::kindOfLink(link);
};

namespace settings {

// Entry n: a missing "Text" or "Link" reads as "Leer", a missing "Color" as
// colorFallback, which differs between the readers.
StoredEntry readEntry(const IniFile& ini, int n, StoredColor colorFallback);

} // namespace settings

// What the options list shows of an entry, which needs no colour.
struct StoredCaption {
    QString text;
    QString link;
    const EntryKind* kind = &settings::kindOfLink(link);
};

namespace settings {

// Entry n's "Text" and "Link", each "Leer" where missing.
StoredCaption readCaption(const IniFile& ini, int n);

// Writes entry n's "Text" and "Link", then its "Color" where it has one.
void writeEntry(IniFile& ini, int n, const StoredEntry& entry);

} // namespace settings
