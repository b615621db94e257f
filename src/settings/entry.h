#pragma once

#include <QString>

#include <cstdint>

// The "Link" values that make an entry a separator or a column break.
inline const QString SeparatorLink = QStringLiteral("L_Separator");
inline const QString ColumnBreakLink = QStringLiteral("S_Separator");
// What a missing "Text" or "Link" reads as.
inline const QString MissingValue = QStringLiteral("Leer");
// The caption that a new column break gets.
inline const QString ColumnBreakText = QStringLiteral("Neue Spalte");

enum class EntryKind { Shortcut, Separator, ColumnBreak };

// The kind of an entry, decided by its link alone and case-sensitively.
EntryKind entryKind(const QString& link);

// The most entries that the bar and the options list place, so that a
// damaged count cannot make the program create controls until memory ends.
inline constexpr int MaxEntries = 10000;

// The number of entries to place for a stored count: 0 for a count below 1,
// at most MaxEntries.
int placedEntryCount(std::int32_t storedCount);
