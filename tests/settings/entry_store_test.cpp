/*
 * Drives an entry store against a settings file and checks both sides of each operation: the
 * result it returns and the exact bytes it leaves behind. The table-driven tests write the
 * starting text anew for each row but keep one store, so the answers have to follow the file as it
 * is now. Entries are numbered from 1, and 0 stands for no selection. A refused operation is
 * recognised by its refusal and by a file that is still the same, byte for byte. The last tests
 * turn from entries to the bar's and the options window's settings.
 */
#include "settings/entry_store.h"

#include "platform/services.h"
#include "settings/colors.h"
#include "settings/entry.h"
#include "settings/entry_kinds.h"
#include "support/fake_services.h"
#include "support/lettered_entries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// GoogleTest builds a new fixture for each test, so nothing a test stores reaches the next one;
// within a test, the table rows share both members.
class EntryStoreTest : public ::testing::Test {
protected:
    // Declared before the store so that it is constructed first and destroyed last; the store
    // works on the settings this object sets up.
    FakeServices fake;
    EntryStore store{platform::settingsPath};
};

// One row of the table. An empty refusal means the operation succeeded; entry is then the number
// it ends on, and 0 where it was refused. The last member is the whole file expected afterwards,
// not just the part that changed.
struct OperationCase {
    const char* name;
    std::function<OperationResult(EntryStore&)> operation;
    std::optional<Refusal> refusal;
    int entry;
    std::string after;
};

// Moves and deletes on A, B, C: what each leaves in the file, and the entry
// it ends on. A refused one leaves the file as it was.
TEST_F(EntryStoreTest, MovesAndDeletes) {
    // The count and the letters are given separately because a delete lowers the count but leaves
    // the last section in place. Deleting 1 from A, B, C copies B to 1 and C to 2 and sets the
    // count to 2, which is "BCC" with a count of 2. Deleting 3 changes the count alone, hence
    // "ABC" with 2, and the result still names entry 3.
    const std::string abc = letteredEntries(3, "ABC");
    const OperationCase cases[] = {
        {"up from 2", [](EntryStore& s) { return s.moveUp(2); }, {}, 1, letteredEntries(3, "BAC")},
        {"up from 3", [](EntryStore& s) { return s.moveUp(3); }, {}, 2, letteredEntries(3, "ACB")},
        {"up from 1", [](EntryStore& s) { return s.moveUp(1); }, Refusal::AlreadyAtTop, 0, abc},
        {"down from 1",
         [](EntryStore& s) { return s.moveDown(1); },
         {},
         2,
         letteredEntries(3, "BAC")},
        {"down from 3", [](EntryStore& s) { return s.moveDown(3); }, Refusal::AlreadyAtBottom, 0,
         abc},
        {"down from beyond the count", [](EntryStore& s) { return s.moveDown(4); },
         Refusal::AlreadyAtBottom, 0, abc},
        {"up with nothing selected", [](EntryStore& s) { return s.moveUp(0); },
         Refusal::NothingSelected, 0, abc},
        {"delete 1", [](EntryStore& s) { return s.remove(1); }, {}, 1, letteredEntries(2, "BCC")},
        {"delete 3", [](EntryStore& s) { return s.remove(3); }, {}, 3, letteredEntries(2, "ABC")},
        {"delete with nothing selected", [](EntryStore& s) { return s.remove(0); },
         Refusal::NothingSelected, 0, abc},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting over from the same three entries keeps the rows independent of their order:
        // without it, "up from 3" would find what "up from 2" had left.
        fake.writeSettings(abc);
        const OperationResult result = c.operation(store);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(result.entry, c.entry);
        EXPECT_EQ(fake.settingsText(), c.after);
    }
}

// Where the file counts more entries than the list shows, every operation
// that numbers entries would lose one the list does not show; where the list
// is full, an add would place an entry nobody sees. Both are refused with
// nothing written.
TEST_F(EntryStoreTest, TheListsLimitRefusesWhatWouldLoseAnEntry) {
    // Only the stored count matters here: a single section exists, yet 10500 is over the limit of
    // 10000 and has to block even a move or delete of low numbers.
    const std::string beyond = "[Buttons]\r\nAnzahl=10500\r\n[Button_1]\r\nText=A\r\nLink=a\r\n";
    // Exactly at the limit. The list still shows what the file counts, so the refusal is ListFull
    // and not FileBeyondList.
    const std::string full = "[Buttons]\r\nAnzahl=10000\r\n[Button_1]\r\nText=A\r\nLink=a\r\n";
    // Has a caption, a short link and no line break, so a refusal can come only from the count.
    const StoredEntry added{u"Neu"_s, u"neu"_s, buttonFaceColor};
    const struct {
        const char* name;
        // A reference to one of the two strings above, which outlive the table; the same text is
        // both the starting file and the expected one.
        const std::string& settings;
        std::function<OperationResult(EntryStore&)> operation;
        Refusal refusal;
    } cases[] = {
        {"add beyond", beyond, [&](EntryStore& s) { return s.add(added); },
         Refusal::FileBeyondList},
        {"separator beyond", beyond,
         [](EntryStore& s) { return s.addOfKind(settings::entryKinds::separator, {}); },
         Refusal::FileBeyondList},
        {"column beyond", beyond,
         [](EntryStore& s) { return s.addOfKind(settings::entryKinds::columnBreak, {}); },
         Refusal::FileBeyondList},
        {"up beyond", beyond, [](EntryStore& s) { return s.moveUp(2); }, Refusal::FileBeyondList},
        {"down beyond", beyond, [](EntryStore& s) { return s.moveDown(1); },
         Refusal::FileBeyondList},
        {"delete beyond", beyond, [](EntryStore& s) { return s.remove(1); },
         Refusal::FileBeyondList},
        {"add to a full list", full, [&](EntryStore& s) { return s.add(added); },
         Refusal::ListFull},
        {"column to a full list", full,
         [](EntryStore& s) { return s.addOfKind(settings::entryKinds::columnBreak, {}); },
         Refusal::ListFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.writeSettings(c.settings);
        const OperationResult result = c.operation(store);
        EXPECT_EQ(result.refusal, c.refusal);
        // The result carries the count as the file has it, 10500, not one cut to the limit. The
        // rows with a full list make no claim about this member.
        if (c.refusal == Refusal::FileBeyondList) {
            EXPECT_EQ(result.storedCount, 10500);
        }
        EXPECT_EQ(fake.settingsText(), c.settings);
    }
}

// Three accepted adds take the numbers 2, 3 and 4; the two refused ones that follow must use up no
// number and leave the count at 4.
TEST_F(EntryStoreTest, AddsWriteTheEntryThenTheCount) {
    fake.writeSettings(letteredEntries(1, "A"));
    EXPECT_EQ(store.add({u"Neu"_s, u"/bin/neu"_s, 255}).entry, 2);
    EXPECT_EQ(store.addOfKind(settings::entryKinds::separator, u"Gruppe"_s).entry, 3);
    EXPECT_EQ(store.addOfKind(settings::entryKinds::columnBreak, {}).entry, 4);
    EXPECT_EQ(store.add({QString(), u"leer"_s, 255}).refusal, Refusal::CaptionMissing);
    // 2048 characters are already too many for a caption. The link test further down uses the same
    // length.
    EXPECT_EQ(store.add({QString(2048, u'x'), u"lang"_s, 255}).refusal, Refusal::TextTooLong);
    // The count changes in place in the first section, while the new sections follow at the end of
    // the file. Neither a separator nor a column break gets a Color line, and a column break added
    // with an empty caption is stored as "Neue Spalte".
    EXPECT_EQ(fake.settingsText(), letteredEntries(4, "A") +
                                       "[Button_2]\r\nText=Neu\r\nLink=/bin/neu\r\nColor=255\r\n"
                                       "[Button_3]\r\nText=Gruppe\r\nLink=L_Separator\r\n"
                                       "[Button_4]\r\nText=Neue Spalte\r\nLink=S_Separator\r\n");
}

// Entries added together land in one access after the entries the file
// counts, all of them or none.
TEST_F(EntryStoreTest, EntriesAddedTogetherLandWholeOrNotAtAll) {
    const StoredEntry neu{u"Neu"_s, u"/bin/neu"_s, buttonFaceColor};
    const StoredEntry zwei{u"Zwei"_s, u"zwei"_s, 255};
    // Room for exactly one more entry: 9999 + 1 reaches 10000 and is accepted, 9999 + 2 would be
    // 10001 and is refused as a whole, although the first of the two would fit.
    const std::string oneFree = "[Buttons]\r\nAnzahl=9999\r\n";
    const std::string beyond = "[Buttons]\r\nAnzahl=10500\r\n";
    // In the rows refused for a bad entry, the good one comes first. An implementation that
    // checked each entry only when writing it would leave Button_2 behind and fail the comparison
    // of the file.
    const struct {
        const char* name;
        std::string before;
        std::vector<StoredEntry> entries;
        std::optional<Refusal> refusal;
        int entry;
        std::string after;
    } cases[] = {
        {"two after one",
         letteredEntries(1, "A"),
         {neu, zwei},
         {},
         3,
         letteredEntries(3, "A") + "[Button_2]\r\nText=Neu\r\nLink=/bin/neu\r\nColor=-16777201\r\n"
                                   "[Button_3]\r\nText=Zwei\r\nLink=zwei\r\nColor=255\r\n"},
        {"one into the last place",
         oneFree,
         {neu},
         {},
         10000,
         "[Buttons]\r\nAnzahl=10000\r\n"
         "[Button_10000]\r\nText=Neu\r\nLink=/bin/neu\r\nColor=-16777201\r\n"},
        {"two into the last place", oneFree, {neu, zwei}, Refusal::ListFull, 0, oneFree},
        {"beyond the list", beyond, {neu}, Refusal::FileBeyondList, 0, beyond},
        {"one without a caption",
         letteredEntries(1, "A"),
         {neu, {QString(), u"leer"_s, 255}},
         Refusal::CaptionMissing,
         0,
         letteredEntries(1, "A")},
        {"one with a link the file would give back cut",
         letteredEntries(1, "A"),
         {neu, {u"Lang"_s, QString(2048, u'x'), 255}},
         Refusal::TextTooLong,
         0,
         letteredEntries(1, "A")},
        {"one with a line break in its link, as a dropped file's name may hold",
         letteredEntries(1, "A"),
         {neu, {u"Brief"_s, u"/home/anna/Brief\nalt.odt"_s, 255}},
         Refusal::LineBreak,
         0,
         letteredEntries(1, "A")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.writeSettings(c.before);
        const OperationResult result = store.addEntries(c.entries);
        EXPECT_EQ(result.refusal, c.refusal);
        // For several entries this is the number of the last one: two added after one give 3.
        EXPECT_EQ(result.entry, c.entry);
        EXPECT_EQ(fake.settingsText(), c.after);
    }
}

TEST_F(EntryStoreTest, AChangeRewritesOneEntryAndNeedsACaptionAndASelection) {
    fake.writeSettings(letteredEntries(2, "AB"));
    // A change may clear the colour too: noColor is written out as the number 536870911 and the
    // Color line stays.
    EXPECT_EQ(store.change(2, {u"Zwei"_s, u"zwei"_s, noColor}).entry, 2);
    // An empty caption is no refusal here, unlike in an add: the result counts as done, but entry
    // 1 must keep its old text, link and colour.
    EXPECT_TRUE(store.change(1, {QString(), u"x"_s, 1}).done()) << "changes nothing, silently";
    EXPECT_EQ(store.change(0, {u"X"_s, u"x"_s, 1}).refusal, Refusal::NothingSelected);
    EXPECT_EQ(store.change(1, {u"X"_s, QString(2048, u'x'), 1}).refusal, Refusal::TextTooLong);
    EXPECT_EQ(fake.settingsText(),
              letteredEntries(2, "A") +
                  "[Button_2]\r\nText=Zwei\r\nLink=zwei\r\nColor=536870911\r\n");
}

// No line of the file can hold a line break, and one made a blank would
// open another file: every way in refuses it and writes nothing.
TEST_F(EntryStoreTest, ALineBreakInTextOrLinkIsRefused) {
    const std::string before = letteredEntries(1, "A");
    // Between them the rows cover LF, CR and both together, in captions and in links, at the
    // start, in the middle and at the end. A break at either end counts as well, so trimming the
    // text before the check would let some of these through.
    const struct {
        const char* name;
        std::function<OperationResult(EntryStore&)> operation;
    } cases[] = {
        {"add, LF in the caption",
         [](EntryStore& s) {
             return s.add({u"Zwei\nZeilen"_s, u"/bin/x"_s, 1});
         }},
        {"add, CR in the link",
         [](EntryStore& s) {
             return s.add({u"X"_s, u"/bin/x\r"_s, 1});
         }},
        {"separator, CR LF in the caption",
         [](EntryStore& s) {
             return s.addOfKind(settings::entryKinds::separator, u"Gruppe\r\nZwei"_s);
         }},
        {"change, LF in the link",
         [](EntryStore& s) {
             return s.change(1, {u"X"_s, u"\n/bin/x"_s, 1});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.writeSettings(before);
        EXPECT_EQ(c.operation(store).refusal, Refusal::LineBreak);
        EXPECT_EQ(fake.settingsText(), before);
    }
}

// Blanks at the ends of a caption and quotes around it are the caption's
// own: they come back from the file as they were typed.
TEST_F(EntryStoreTest, TextsWithBlanksAndQuotesAtTheirEndsReadBackAsTyped) {
    // Chosen for what a reader of quoted values could damage: a full pair of quotes, single
    // quotes, outer blanks, a tab before a lone quote, and two quotes at the end only.
    const std::vector<StoredEntry> entries{
        {u"\"Zitat\""_s, u"  /bin/x  "_s, 1},
        {u"  Blanks  "_s, u"'/bin/y'"_s, 2},
        {u"\t\"halb"_s, u"ganz\"\""_s, 3},
    };
    ASSERT_TRUE(store.addEntries(entries).done());
    // Entries count from 1 and the vector from 0. No settings were written beforehand, so the
    // three added entries are numbers 1 to 3.
    for (int n = 1; n <= 3; ++n) {
        const StoredEntry read = store.entry(n);
        EXPECT_EQ(read.text, entries[n - 1].text) << n;
        EXPECT_EQ(read.link, entries[n - 1].link) << n;
    }
    // Shows how the round trip works: the value gets one more pair of quotes around it, so that
    // reading can take off that pair and leave the caption's own.
    EXPECT_NE(fake.settingsText().find("Text=\"\"Zitat\"\"\r\nLink=\"  /bin/x  \"\r\n"),
              std::string::npos);
}

TEST_F(EntryStoreTest, AFileThatCannotBeWrittenIsARefusalNamingIt) {
    fake.writeSettings(letteredEntries(2, "AB"));
    fake.makeSettingsReadOnly();
    // With two entries this move is valid in itself, so the write is the only thing that can fail.
    // The failure must arrive as a result with its message, not as an exception out of the store.
    const OperationResult result = store.moveDown(1);
    EXPECT_EQ(result.refusal, Refusal::Unwritable);
    EXPECT_EQ(result.writeError, QString::fromStdString("In " + fake.settingsFile() +
                                                        " kann nicht geschrieben werden"));
    EXPECT_EQ(fake.settingsText(), letteredEntries(2, "AB"));
}

// Each reader passes its own defaults: the bar places no remembered place
// unless asked, the options window offers to remember it.
TEST_F(EntryStoreTest, ReadersTakeTheirOwnDefaults) {
    // Both widths are present but not above 0, so the defaults 150 and 50 apply. The Position key
    // is missing, so the bar ignores the stored 5, 6 and takes 200, 200, while the options window
    // reads the same gap as true.
    fake.writeSettings("[Ansicht]\r\nFBreite=0\r\nBBreite=-3\r\n[Position]\r\nx=5\r\ny=6\r\n");
    const BarSettings bar = store.barSettings();
    EXPECT_EQ(bar.barWidth, 150);
    EXPECT_EQ(bar.columnWidth, 50);
    EXPECT_EQ(bar.position, QPoint(200, 200));
    EXPECT_TRUE(bar.xpLook);
    EXPECT_TRUE(bar.entries.empty());
    const ProgramOptions options = store.programOptions();
    EXPECT_EQ(options.columnWidth, 50);
    EXPECT_EQ(options.buttonsPerColumn, 50);
    EXPECT_TRUE(options.rememberPosition);
    EXPECT_TRUE(options.xpLook);
}

// The options window's reading: a width of 0 or less reads as missing, the
// other number as it stands, a flag as set unless it is 0.
TEST_F(EntryStoreTest, ProgramOptionsReadEachFromItsKey) {
    // The negative count -4 comes back unchanged while a width of 0 becomes 50, and Position=2
    // shows that a flag need not be 1 to be set. FBreite must not stand in for a missing BBreite.
    const struct {
        const char* name;
        std::string file;
        std::int32_t columnWidth;
        std::int32_t buttonsPerColumn;
        bool rememberPosition;
        bool xpLook;
    } cases[] = {
        {"all stored", "[Ansicht]\r\nBBreite=70\r\nBpS=12\r\nPosition=0\r\nXPStyle=0\r\n", 70, 12,
         false, false},
        {"one flag of two", "[Ansicht]\r\nXPStyle=0\r\n", 50, 50, true, false},
        {"a width of 0 and a negative count", "[Ansicht]\r\nBBreite=0\r\nBpS=-4\r\nPosition=2\r\n",
         50, -4, true, true},
        {"the bar's width is not the column width", "[Ansicht]\r\nFBreite=90\r\n", 50, 50, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.writeSettings(c.file);
        const ProgramOptions options = store.programOptions();
        EXPECT_EQ(options.columnWidth, c.columnWidth);
        EXPECT_EQ(options.buttonsPerColumn, c.buttonsPerColumn);
        EXPECT_EQ(options.rememberPosition, c.rememberPosition);
        EXPECT_EQ(options.xpLook, c.xpLook);
    }
}

// Each option lands in its own key, the column width in the bar's width
// too; values already stored change in place.
TEST_F(EntryStoreTest, ProgramOptionsSaveEachToItsKey) {
    const ProgramOptions options{
        .columnWidth = 70, .buttonsPerColumn = 12, .rememberPosition = false, .xpLook = true};
    // The new file shows the order in which the keys are written. In the second row XPStyle and
    // BpS keep their lines and get new values, and the three missing keys follow in that same
    // order.
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"new file", "",
         "[Ansicht]\r\nFBreite=70\r\nBBreite=70\r\nBpS=12\r\nPosition=0\r\nXPStyle=1\r\n"},
        {"stored before", "[Ansicht]\r\nXPStyle=0\r\nBpS=3\r\n",
         "[Ansicht]\r\nXPStyle=1\r\nBpS=12\r\nFBreite=70\r\nBBreite=70\r\nPosition=0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.writeSettings(c.before);
        // With no second value given, the file must gain no [Position] section; only the [Ansicht]
        // keys are expected.
        EXPECT_TRUE(store.saveOptions(options, std::nullopt).done());
        EXPECT_EQ(fake.settingsText(), c.after);
    }
}

} // namespace
