/*
 * Drives the entry list of the options window with simulated clicks, drags and keys, and checks
 * which row is current, which is selected and what the fields hold afterwards. The fixture writes
 * a settings text first and builds the windows over it, so the list is filled from that text.
 * Tables of cases start anew for each case, so none sees the list that the one before has left.
 * The current row and the selection are checked apart, since a list can have a current row while
 * nothing is selected.
 */
#include "options/selected_index.h"
#include "program_windows.h"
#include "support/fake_services.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Section Button_n stands in row n - 1 of the list, so B of Button_2 is row 1. The cases below
// count in rows.
const std::string entriesABC = "[Buttons]\r\nAnzahl=3\r\n"
                               "[Button_1]\r\nText=A\r\nLink=a\r\n"
                               "[Button_2]\r\nText=B\r\nLink=b\r\n"
                               "[Button_3]\r\nText=C\r\nLink=c\r\n";
// With four entries, three are left once B is deleted, so the keyboard position on C has a row
// above it and one below.
const std::string entriesABCD = "[Buttons]\r\nAnzahl=4\r\n"
                                "[Button_1]\r\nText=A\r\nLink=a\r\n"
                                "[Button_2]\r\nText=B\r\nLink=b\r\n"
                                "[Button_3]\r\nText=C\r\nLink=c\r\n"
                                "[Button_4]\r\nText=D\r\nLink=d\r\n";

class EntryListUse : public ::testing::Test {
protected:
    OptionsWindow& options() { return windows->options(); }
    QListWidget& list() { return *controls(options()).entryList; }

    // The settings must be written before the windows are built. emplace() destroys the windows of
    // an earlier case before it makes the new ones, and the wait makes sure that rows have a place
    // on the screen before a test clicks on them.
    void start(const std::string& settings) {
        fake.writeSettings(settings);
        windows.emplace();
        options().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&options()));
    }

    // The keyboard position moved as the user can: a click on a row, then a
    // Ctrl+click that takes the selection from it.
    void placeKeyboardWithoutSelection(int row) {
        clickRow(list(), row);
        const QRect rect = list().visualItemRect(list().item(row));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }

    // Calls the button's click() instead of sending mouse events to it.
    void press(const char* button) { findControl<LookButton>(options(), button)->click(); }

    // Declared before the windows, so it is destroyed after them.
    FakeServices fake;
    std::optional<ProgramWindows> windows;
};

// prepare runs after start() and before the button is pressed. A selectedAfter of -1 stands for no
// selection.
struct PositionCase {
    const char* name;
    std::function<void()> prepare;
    const char* button;
    int currentAfter;
    int selectedAfter;
};

// After each operation the list is shown anew without a selection (a move
// keeps the moved entry selected), and the keyboard position stands where
// the user worked.
TEST_F(EntryListUse, KeyboardPositionStandsWhereTheUserWorked) {
    // Gives back a step to run later and clicks nothing yet: the table below is built before
    // start() has made any windows.
    const auto choose = [this](int row) { return [this, row] { clickRow(list(), row); }; };
    const auto typeCaption = [this] {
        controls(options()).captionEdit->setText(QStringLiteral("Neu"));
    };
    // The caption is typed after the click, since choosing a row puts that entry's own caption
    // into the field.
    const auto chooseBAndType = [=] {
        choose(1)();
        typeCaption();
    };
    // A, B and C stand in rows 0 to 2, so an added entry becomes row 3, and once C in row 2 is
    // deleted the new last row is 1.
    const PositionCase cases[] = {
        {"add", typeCaption, "addEntryButton", 3, -1},
        {"add with B selected", chooseBAndType, "addEntryButton", 3, -1},
        {"separator", [] {}, "addSeparatorButton", 3, -1},
        {"column break", [] {}, "addColumnBreakButton", 3, -1},
        {"change of B", chooseBAndType, "changeEntryButton", 1, -1},
        {"delete of B: on C, now in B's row", choose(1), "deleteButton", 1, -1},
        {"delete of A", choose(0), "deleteButton", 0, -1},
        {"delete of the last: on the new last", choose(2), "deleteButton", 1, -1},
        {"move up", choose(1), "moveUpButton", 0, 0},
        {"move down", choose(1), "moveDownButton", 2, 2},
        {"add refused without a caption: stays",
         [this] {
             // The clicks on the row come first, because choosing an entry fills the caption that
             // has to be empty here.
             placeKeyboardWithoutSelection(2);
             controls(options()).captionEdit->clear();
         },
         "addEntryButton", 2, -1},
        {"change refused without a selection: stays",
         [=, this] {
             // With a caption typed, the missing selection is the one reason left to refuse the
             // change.
             placeKeyboardWithoutSelection(1);
             typeCaption();
         },
         "changeEntryButton", 1, -1},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(entriesABC);
        c.prepare();

        press(c.button);

        // Both are compared because a reload of the list could keep the one and lose the other.
        EXPECT_EQ(list().currentRow(), c.currentAfter);
        EXPECT_EQ(selectedIndex(&list()), c.selectedAfter);
    }
}

// The keys start from the keyboard position: after B of A, B, C, D is
// deleted they start on C, and "&Löschen" then deletes what they chose.
TEST_F(EntryListUse, KeysStartFromTheKeyboardPosition) {
    // After the first delete the rows are A, C, D with the keyboard on row 1. Up and Home both
    // reach A, Down and End both reach D, and Space chooses C where it stands.
    const struct {
        Qt::Key key;
        QString chosen;
        QStringList afterDelete;
    } cases[] = {
        {Qt::Key_End, QStringLiteral("D"), {"A", "C"}},
        {Qt::Key_Home, QStringLiteral("A"), {"C", "D"}},
        {Qt::Key_Up, QStringLiteral("A"), {"C", "D"}},
        {Qt::Key_Down, QStringLiteral("D"), {"A", "C"}},
        {Qt::Key_Space, QStringLiteral("C"), {"A", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        start(entriesABCD);
        clickRow(list(), 1);
        press("deleteButton");
        ASSERT_EQ(itemsOf(list()), (QStringList{"A", "C", "D"}));
        // The field is empty before the key is sent, so a caption found in it afterwards comes
        // from the key.
        ASSERT_TRUE(controls(options()).captionEdit->text().isEmpty());

        QTest::keyClick(&list(), c.key);
        EXPECT_EQ(controls(options()).captionEdit->text(), c.chosen);
        press("deleteButton");
        EXPECT_EQ(itemsOf(list()), c.afterDelete);
    }
}

struct ClickCase {
    const char* name;
    Qt::MouseButton button;
    bool onItem; // on row 2, or below the items
    bool doubleClick;
};

// Only a left click on an item chooses it. Other clicks keep the selection
// and the fields as they are.
TEST_F(EntryListUse, OnlyALeftClickOnAnItemChoosesIt) {
    const ClickCase cases[] = {
        {"left below the items", Qt::LeftButton, false, false},
        {"double left below the items", Qt::LeftButton, false, true},
        {"right on an item", Qt::RightButton, true, false},
        {"middle on an item", Qt::MiddleButton, true, false},
        {"double right on an item", Qt::RightButton, true, true},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        start(entriesABC);
        clickRow(list(), 0);
        // Replaces the caption that the click on A has filled in. If one of the clicks below chose
        // an entry, even A again, that entry's caption would overwrite this text.
        controls(options()).captionEdit->setText(QStringLiteral("getippt"));
        const QPoint at = c.onItem ? list().visualItemRect(list().item(2)).center()
                                   : QPoint(20, list().viewport()->height() - 5);
        // Makes sure that the point lies where the case says: three rows must end above the last 5
        // pixels of the viewport.
        ASSERT_EQ(list().indexAt(at).isValid(), c.onItem);

        if (c.doubleClick)
            QTest::mouseDClick(list().viewport(), c.button, {}, at);
        else
            QTest::mouseClick(list().viewport(), c.button, {}, at);

        EXPECT_EQ(selectedIndex(&list()), 0);
        EXPECT_EQ(list().currentRow(), 0);
        EXPECT_EQ(controls(options()).captionEdit->text(), QStringLiteral("getippt"));
        // Shows which entry the window itself takes as chosen: A goes, B and C are left.
        press("deleteButton");
        EXPECT_EQ(itemsOf(list()), (QStringList{"B", "C"})) << "the selected entry is deleted";
        EXPECT_TRUE(fake.messages.empty());
    }
}

// A drag chooses the item it starts on, wherever it ends; one that starts
// below the items chooses none.
TEST_F(EntryListUse, DragChoosesTheItemItStartsOn) {
    const struct {
        const char* name;
        int fromRow; // -1: below the items
        int toRow;
        // In the second case A is still chosen from the click that precedes the drag, so the drag
        // must neither choose C nor take the selection from A.
        QString chosen;
    } cases[] = {
        {"from B to below the items", 1, -1, QStringLiteral("B")},
        {"from below the items to C", -1, 2, QStringLiteral("A")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(entriesABC);
        clickRow(list(), 0);
        const auto point = [this](int row) {
            return row < 0 ? QPoint(20, list().viewport()->height() - 5)
                           : list().visualItemRect(list().item(row)).center();
        };
        const QPoint to = point(c.toRow);

        QTest::mousePress(list().viewport(), Qt::LeftButton, {}, point(c.fromRow));
        // A move has no button of its own, hence NoButton, but it must name the left button as
        // held down to count as a drag. sendEvent() has it handled before the release follows.
        QMouseEvent move(QEvent::MouseMove, to, list().viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list().viewport(), &move);
        QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, to);

        EXPECT_EQ(list().selectedItems().value(0)->text(), c.chosen);
        EXPECT_EQ(controls(options()).captionEdit->text(), c.chosen);
    }
}

// Caption and link take a pasted text whole, however long.
TEST_F(EntryListUse, FieldsTakeTextsOfAnyLength) {
    start("");
    // More than the 32,767 characters that a QLineEdit takes by default, so the paste is cut
    // unless the fields have a higher limit.
    const QString longText(40000, QLatin1Char('x'));
    for (QLineEdit* field : {controls(options()).captionEdit, controls(options()).linkEdit}) {
        SCOPED_TRACE(field->objectName().toStdString());
        QApplication::clipboard()->setText(longText);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text().size(), longText.size());
    }
}

} // namespace
