#include "entry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EntryKind, IsDecidedByTheExactLink) {
    const struct {
        QString link;
        EntryKind expected;
    } cases[] = {
        {u"L_Separator"_s, EntryKind::Separator},
        {u"S_Separator"_s, EntryKind::ColumnBreak},
        {u"l_separator"_s, EntryKind::Shortcut},
        {u"S_SEPARATOR"_s, EntryKind::Shortcut},
        {u" L_Separator"_s, EntryKind::Shortcut},
        {u"C:\\Windows\\notepad.exe"_s, EntryKind::Shortcut},
        {QString(), EntryKind::Shortcut},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entryKind(c.link), c.expected) << c.link.toStdString();
}

TEST(PlacedEntryCount, StaysBetweenZeroAndTheLimit) {
    const struct {
        std::int32_t stored;
        int expected;
    } cases[] = {
        {INT32_MIN, 0},
        {-1, 0},
        {0, 0},
        {1, 1},
        {42, 42},
        {MaxEntries, MaxEntries},
        {MaxEntries + 1, MaxEntries},
        {INT32_MAX, MaxEntries},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placedEntryCount(c.stored), c.expected) << c.stored;
}

} // namespace
