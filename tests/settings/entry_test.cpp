/*
 * Checks two rules as tables: which kind of entry a link stands for, and how a stored count is
 * limited to what the list shows.
 */
#include "settings/entry.h"
#include "settings/entry_kinds.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(EntryKind, IsDecidedByTheExactLink) {
    const struct {
        QString link;
        const EntryKind* expected;
    } cases[] = {
        {u"L_Separator"_s, &settings::entryKinds::separator},
        {u"S_Separator"_s, &settings::entryKinds::columnBreak},
        {u"l_separator"_s, &settings::entryKinds::shortcut},
        {u"S_SEPARATOR"_s, &settings::entryKinds::shortcut},
        {u" L_Separator"_s, &settings::entryKinds::shortcut},
        {u"C:\\Windows\\notepad.exe"_s, &settings::entryKinds::shortcut},
        {QString(), &settings::entryKinds::shortcut},
    };
    // Compares addresses, not contents: kindOfLink must return a reference to the one shared
    // object of that kind, never a copy.
    for (const auto& c : cases)
        EXPECT_EQ(&settings::kindOfLink(c.link), c.expected) << c.link.toStdString();
}

// The rows sit on both sides of each bound, and the two extremes catch arithmetic that would
// overflow before limiting.
TEST(ShownEntryCount, StaysBetweenZeroAndTheLimit) {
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
        EXPECT_EQ(settings::shownEntryCount(c.stored), c.expected) << c.stored;
}

} // namespace
