/*
 * Tests the options window through its controls, with a fake in place of the platform services.
 * The first fixture creates a window that has loaded nothing and checks its flags, geometry, tab
 * order and number ranges. The second writes a settings file, then creates, loads and shows the
 * window, so that its tests can compare the controls with the file. The fake also supplies the
 * answers of the file and colour pickers and records what they were offered.
 */
#include "options/options_window.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/list_items.h"
#include "support/options_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// QWidget has no common caption accessor, so the kinds are tried in turn; check boxes are caught
// as QAbstractButton. Other controls, such as the list, line edits and spin fields, yield a null
// QString, which compares equal to the "" in their table rows.
QString captionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

// One expected control. The geometry is x, y, width and height relative to the named parent, and
// the caption is UTF-8 that keeps its & mnemonic marks, because text() returns them too.
struct ControlRow {
    const char* name;
    const char* parent;
    const char* caption;
    QRect geometry;
    bool visible;
};

// The geometry test looks each row up by object name, so renaming a control means changing its
// row. The tab test expects the same sequence without labels, groups and the hidden spin field,
// but spells it out in a list of its own.
const ControlRow controlTable[] = {
    {"entriesGroup", "optionsWindow", "Buttons", {8, 8, 353, 289}, true},
    {"entryList", "entriesGroup", "", {8, 24, 153, 225}, true},
    {"moveUpButton", "entriesGroup", "H&och", {8, 256, 41, 21}, true},
    {"moveDownButton", "entriesGroup", "R&unter", {48, 256, 41, 21}, true},
    {"addSeparatorButton", "entriesGroup", "&Separator hinzufügen", {176, 232, 169, 21}, true},
    {"deleteButton", "entriesGroup", "&Löschen", {96, 256, 65, 21}, true},
    {"addColumnBreakButton", "entriesGroup", "&Neue Spalte", {176, 256, 169, 21}, true},
    {"entryGroup", "entriesGroup", "Buttoneigenschaften", {176, 16, 169, 209}, true},
    {"captionLabel", "entryGroup", "Text:", {7, 24, 24, 13}, true},
    {"linkLabel", "entryGroup", "Link:", {8, 68, 23, 13}, true},
    {"colorLabel", "entryGroup", "Farbe:", {8, 108, 30, 13}, true},
    {"captionEdit", "entryGroup", "", {8, 40, 153, 21}, true},
    {"pickFileButton", "entryGroup", "...", {136, 84, 25, 21}, true},
    {"linkEdit", "entryGroup", "", {8, 84, 121, 21}, true},
    {"resetColorButton", "entryGroup", "&Reset", {112, 124, 49, 21}, true},
    {"colorSwatch", "entryGroup", "", {8, 124, 65, 21}, true},
    {"pickColorButton", "entryGroup", "...", {80, 124, 25, 21}, true},
    {"addEntryButton", "entryGroup", "&Hinzufügen", {8, 180, 153, 21}, true},
    {"changeEntryButton", "entryGroup", "Gewählten Button än&dern", {8, 156, 153, 21}, true},
    {"programOptionsGroup", "optionsWindow", "Programmoptionen", {8, 312, 353, 81}, true},
    {"columnWidthLabel", "programOptionsGroup", "Spaltenbreite:", {208, 40, 65, 13}, true},
    {"buttonsPerColumnLabel",
     "programOptionsGroup",
     "Buttons pro Spalte:",
     {144, 48, 90, 13},
     false},
    {"columnWidthSpin", "programOptionsGroup", "", {296, 36, 41, 22}, true},
    {"rememberPositionCheck",
     "programOptionsGroup",
     "Fenster&position merken",
     {16, 32, 129, 17},
     true},
    {"xpLookCheck", "programOptionsGroup", "&Buttons im XP-Design", {16, 48, 129, 17}, true},
    {"buttonsPerColumnSpin", "programOptionsGroup", "", {168, 68, 41, 22}, false},
    {"saveAndRestartButton", "optionsWindow", "&Schließen", {8, 400, 353, 21}, true},
};

// The named control that holds the focus; a spin field's inner line edit
// stands for the spin field.
QString focusedControl() {
    // Without a focused widget, or without a named ancestor, the result is an empty string, which
    // shows up as a mismatch in the visited list of the tab test.
    QWidget* widget = QApplication::focusWidget();
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// Gives each test a fresh window that is neither loaded nor shown; tests that need focus or
// laid-out child widgets call show() themselves.
class OptionsWindowControls : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the fake exists before the
    // store and the window are made and outlives both.
    FakeServices fake;
    EntryStore store{platform::settingsPath};
    OptionsWindow form{store, [] { return QPoint(); }};
};

TEST_F(OptionsWindowControls, IsAHiddenFixedToolWindowAboveOthers) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Optionen"));
    // Qt::Tool is made of several type bits and testFlag() wants all of them, so a plain window or
    // dialog would not pass.
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes keep the user from resizing the window. The width follows
    // from the table: 8 to the left, 353 for the groups and 8 to the right make 369.
    EXPECT_EQ(form.minimumSize(), QSize(369, 428));
    EXPECT_EQ(form.maximumSize(), QSize(369, 428));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(OptionsWindowControls, ControlsStandWhereTheTableSays) {
    for (const ControlRow& row : controlTable) {
        SCOPED_TRACE(row.name);
        auto* control = form.findChild<QWidget*>(QLatin1String(row.name));
        // Stops the test at a missing control, because the lines below dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));
        EXPECT_EQ(control->y(), row.geometry.y());
        EXPECT_EQ(control->height(), row.geometry.height());
        if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control)) {
            // Captions grow where the font needs more room, never shrink;
            // a number field's label gives way to the left to its field.
            const auto* label = qobject_cast<QLabel*>(control);
            if (label && qobject_cast<QSpinBox*>(label->buddy()))
                EXPECT_LE(control->x(), row.geometry.x());
            else
                EXPECT_EQ(control->x(), row.geometry.x());
            // The table width is a lower bound and the size hint rules out clipped text:
            // columnWidthLabel is at least 65 wide, and wider if the font asks for it.
            EXPECT_GE(control->width(), row.geometry.width());
            EXPECT_GE(control->width(), control->sizeHint().width());
        } else if (qobject_cast<QSpinBox*>(control)) {
            // Number fields grow to the left, to show their largest number.
            EXPECT_EQ(control->geometry().right(), row.geometry.right());
            // With the right edge fixed, extra width moves x to the left. columnWidthSpin must end
            // at 296 + 41 - 1 = 336, so a width of 60 would put its x at 277.
            EXPECT_GE(control->width(), row.geometry.width());
            EXPECT_GE(control->width(), control->sizeHint().width());
        } else {
            EXPECT_EQ(control->pos(), row.geometry.topLeft());
            EXPECT_EQ(control->width(), row.geometry.width());
        }
        // The window is hidden here, so isVisible() would be false for every control;
        // isVisibleTo() tells whether the control would appear if the window were shown.
        EXPECT_EQ(control->isVisibleTo(&form), row.visible);
    }
}

// The arrows must not cover the field's largest number ("10000").
TEST_F(OptionsWindowControls, NumberFieldsShowTheirLargestNumberWhole) {
    // Qt holds back resize events for hidden widgets, so the line edit inside a spin field has its
    // real width only after show().
    form.show();
    for (NumberSpinBox* field :
         {controls(form).columnWidthSpin, controls(form).buttonsPerColumnSpin}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const auto* text = field->findChild<QLineEdit*>();
        // Taken from the field's own maximum, so the check follows a change of range; for the
        // column width it measures "10000".
        const QString largest = QString::number(field->maximum());
        // A line edit keeps two pixels free on either side of its text.
        EXPECT_GE(text->width() - 4, text->fontMetrics().horizontalAdvance(largest));
        // Leaves a margin at the right edge of the group: in a group 353 wide, the field may reach
        // 345 at most.
        EXPECT_LE(field->geometry().right(), field->parentWidget()->width() - 8);
        // Label and field share a parent, so their coordinates compare directly. In the table,
        // buttonsPerColumnLabel covers 144 to 233 while its field starts at 168, so a label 90
        // wide has to move to x 78 or less.
        const QWidget* label =
            findControl(form, field == controls(form).columnWidthSpin ? "columnWidthLabel"
                                                                      : "buttonsPerColumnLabel");
        EXPECT_LT(label->geometry().right(), field->x());
    }
}

// load() is not called in this fixture, so these are the values that the constructor leaves.
TEST_F(OptionsWindowControls, StartsWithEmptyFieldsTheFaceColourAndWidth50) {
    EXPECT_TRUE(controls(form).captionEdit->text().isEmpty());
    EXPECT_TRUE(controls(form).linkEdit->text().isEmpty());
    EXPECT_EQ(controls(form).colorSwatch->color(), buttonFaceColor);
    EXPECT_EQ(controls(form).columnWidthSpin->value(), 50);
    EXPECT_EQ(controls(form).entryList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(controls(form).entryList->isSortingEnabled());
}

TEST_F(OptionsWindowControls, TabWalksTheControlsInTableOrder) {
    form.show();
    form.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // key clicks below need a receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    controls(form).entryList->setFocus();

    // Nineteen names for eighteen Tab presses: the first is the starting point, and the second
    // entryList proves that the focus wraps around. buttonsPerColumnSpin is absent because hidden
    // controls take no focus.
    const QStringList expected{
        "entryList",      "moveUpButton",         "moveDownButton",  "addSeparatorButton",
        "deleteButton",   "addColumnBreakButton", "captionEdit",     "pickFileButton",
        "linkEdit",       "resetColorButton",     "colorSwatch",     "pickColorButton",
        "addEntryButton", "changeEntryButton",    "columnWidthSpin", "rememberPositionCheck",
        "xpLookCheck",    "saveAndRestartButton", "entryList"};
    QStringList visited{focusedControl()};
    for (qsizetype step = 1; step < expected.size(); ++step) {
        // The receiver is looked up again for each press, since the one before moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl();
    }
    EXPECT_EQ(visited, expected);
}

// Equal bounds would impose none; the field takes any whole width from 1 up
// to 10,000, wider than any screen, and offers none that leaves the bar
// unusable.
TEST_F(OptionsWindowControls, ColumnWidthTakesWholeNumbersFromOneToTenThousand) {
    // setValue() moves a number outside the range to the nearer bound instead of refusing it:
    // 10001 is held as 10000, 0 and -20 as 1. The cases share one field, so each starts from the
    // value the previous one left.
    const struct {
        int typed;
        int held;
    } cases[] = {{7, 7}, {300, 300},       {10000, 10000}, {10001, 10000},
                 {1, 1}, {INT_MAX, 10000}, {0, 1},         {-20, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        controls(form).columnWidthSpin->setValue(c.typed);
        EXPECT_EQ(controls(form).columnWidthSpin->value(), c.held);
    }
}

// Here form is null until open() has run, so each test calls open() before it touches a control.
class OptionsList : public ::testing::Test {
protected:
    // Writes the settings file, then creates the window as the program does.
    void open(const std::string& settings) {
        fake.writeSettings(settings);
        // A second open() in the same test replaces the window: the new one is constructed first,
        // then the assignment destroys the old one. Pointers to controls must therefore be fetched
        // again after each call.
        form = std::make_unique<OptionsWindow>(store, [] { return QPoint(); });
        form->load();
        form->show();
        // An ASSERT in a helper returns from the helper only; the calling test carries on after
        // open().
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    FakeServices fake;
    EntryStore store{platform::settingsPath};
    std::unique_ptr<OptionsWindow> form;
};

// The text of a settings file and what the window must show after loading it.
struct FillCase {
    const char* name;
    std::string settings;
    QStringList items;
    // From BpS, held between 1 and 150: 0 becomes 1 and 500 becomes 150, while a missing key gives
    // 50.
    int buttonsPerColumn;
    // From Position, as xpLook is from XPStyle: 0 switches the option off, while a missing key,
    // the word "wahr" or a 2 leaves it on.
    bool keepPosition;
    bool xpLook;
    // From BBreite. A width of 0 or -5 is replaced by 50 and not raised to the field's minimum of
    // 1, whereas a huge one is cut to 10000.
    int columnWidth;
};

// Anzahl alone decides how many rows appear: 3 with only two sections gives a third row "Leer",
// and 0, -2 or "zwei" give none even where a section exists. An L_Separator with empty text shows
// as "======", but with a text it shows that text. The link is compared with its case, so
// l_separator is an ordinary entry with an empty caption. A missing Text reads "Leer", an empty
// one stays empty.
const FillCase fillCases[] = {
    {"no file", "", {}, 50, true, true, 50},
    {"kinds of entries",
     "[Buttons]\nAnzahl=6\n"
     "[Button_1]\nText=\nLink=L_Separator\n"
     "[Button_2]\nText=Gruppe\nLink=L_Separator\n"
     "[Button_3]\nText=\nLink=l_separator\n"
     "[Button_4]\nText=Neue Spalte\nLink=S_Separator\n"
     "[Button_5]\nLink=/usr/bin/xterm\n"
     "[Button_6]\nText=\nLink=/usr/bin/xterm\n",
     {"======", "Gruppe", "", "Neue Spalte", "Leer", ""},
     50,
     true,
     true,
     50},
    {"count above the sections",
     "[Buttons]\nAnzahl=3\n[Button_1]\nText=A\nLink=a\n[Button_2]\nText=B\nLink=b\n",
     {"A", "B", "Leer"},
     50,
     true,
     true,
     50},
    {"count of 0", "[Buttons]\nAnzahl=0\n[Button_1]\nText=A\n", {}, 50, true, true, 50},
    {"negative count", "[Buttons]\nAnzahl=-2\n[Button_1]\nText=A\n", {}, 50, true, true, 50},
    {"count not a number",
     "[Buttons]\nAnzahl=zwei\n[Ansicht]\nBpS=20\nPosition=0\nXPStyle=0\nBBreite=80\n",
     {},
     20,
     false,
     false,
     80},
    {"BpS 0 held at 1", "[Ansicht]\nBpS=0\n", {}, 1, true, true, 50},
    {"BpS 500 held at 150", "[Ansicht]\nBpS=500\n", {}, 150, true, true, 50},
    {"Position a word", "[Ansicht]\nPosition=wahr\nXPStyle=2\n", {}, 50, true, true, 50},
    {"options off", "[Ansicht]\nPosition=0\nXPStyle=0\n", {}, 50, false, false, 50},
    {"stored column width", "[Ansicht]\nBBreite=120\n", {}, 50, true, true, 120},
    // As the bar reads it: a width of 0 or less stands for 50.
    {"column width 0 shows 50", "[Ansicht]\nBBreite=0\n", {}, 50, true, true, 50},
    {"column width -5 shows 50", "[Ansicht]\nFBreite=0\nBBreite=-5\n", {}, 50, true, true, 50},
    {"column width beyond the field shows its most",
     "[Ansicht]\nBBreite=2147483647\n",
     {},
     50,
     true,
     true,
     10000},
};

TEST_F(OptionsList, FillShowsEntriesAndLoadsOptions) {
    for (const FillCase& c : fillCases) {
        SCOPED_TRACE(c.name);
        open(c.settings);
        EXPECT_EQ(itemsOf(*controls(*form).entryList), c.items);
        EXPECT_EQ(controls(*form).buttonsPerColumnSpin->value(), c.buttonsPerColumn);
        EXPECT_EQ(controls(*form).rememberPositionCheck->isChecked(), c.keepPosition);
        EXPECT_EQ(controls(*form).xpLookCheck->isChecked(), c.xpLook);
        EXPECT_EQ(controls(*form).columnWidthSpin->value(), c.columnWidth);
        // Odd or missing values are replaced silently, with no error or message to the user.
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_TRUE(fake.messages.empty());
    }
}

TEST_F(OptionsList, FillWritesNothing) {
    // The file lacks a Link and the whole Ansicht section and ends its lines with CR LF, so
    // defaults written back or changed line ends would both show in the comparison.
    const std::string settings = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=A\r\n";
    open(settings);
    EXPECT_EQ(fake.settingsText(), settings);
}

// The entry is the body of section Button_2; the other fields are what the controls must show once
// its row is clicked.
struct ClickCase {
    const char* name;
    std::string entry;
    QString text;
    QString link;
    StoredColor color;
};

// A missing Color must show as noColor, whereas a stored 0 is shown as 0. Missing Text and Link
// both read "Leer".
const ClickCase clickCases[] = {
    {"shortcut", "Text=Editor\nLink=/usr/bin/gedit /new\nColor=255\n", "Editor",
     "/usr/bin/gedit /new", 255},
    {"reset shortcut", "Text=Rechner\nLink=calc\nColor=-16777201\n", "Rechner", "calc",
     buttonFaceColor},
    {"separator without Color", "Text=\nLink=L_Separator\n", "", "L_Separator", noColor},
    {"column break without Color", "Text=Neue Spalte\nLink=S_Separator\n", "Neue Spalte",
     "S_Separator", noColor},
    {"Text and Link missing", "Color=0\n", "Leer", "Leer", 0},
};

TEST_F(OptionsList, ClickShowsTheEntryInTheFields) {
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(c.name);
        open("[Buttons]\nAnzahl=2\n[Button_1]\nText=Erster\nLink=x\n[Button_2]\n" + c.entry);
        // Rows count from 0 and sections from 1, so row 1 is Button_2. The first entry has other
        // values, which exposes a mix-up of the two.
        clickRow(*controls(*form).entryList, 1);
        EXPECT_EQ(controls(*form).captionEdit->text(), c.text);
        EXPECT_EQ(controls(*form).linkEdit->text(), c.link);
        EXPECT_EQ(controls(*form).colorSwatch->color(), c.color);
    }
}

TEST_F(OptionsList, ArrowKeysShowTheNewlySelectedEntry) {
    open("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n[Button_2]\nText=B\nLink=b\n");
    clickRow(*controls(*form).entryList, 0);
    // No click reaches the second row, so the fields must follow the selection and not just the
    // mouse.
    QTest::keyClick(controls(*form).entryList, Qt::Key_Down);
    EXPECT_EQ(controls(*form).captionEdit->text(), QStringLiteral("B"));
    EXPECT_EQ(controls(*form).linkEdit->text(), QStringLiteral("b"));
}

TEST_F(OptionsList, RowsAre13PixelsHigh) {
    open("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\n[Button_2]\nText=B\n");
    EXPECT_EQ(
        controls(*form).entryList->visualItemRect(controls(*form).entryList->item(0)).height(), 13);
    // Comparing the two tops shows that no gap lies between rows, which the height alone would not
    // tell.
    EXPECT_EQ(controls(*form).entryList->visualItemRect(controls(*form).entryList->item(1)).top(),
              controls(*form).entryList->visualItemRect(controls(*form).entryList->item(0)).top() +
                  13);
}

TEST_F(OptionsList, LinkPickerOffersTheLastChosenFile) {
    open("");
    // Typed text must not become the picker's starting point: the first offer recorded below is
    // empty although the field holds "getippt".
    controls(*form).linkEdit->setText(QStringLiteral("getippt"));
    fake.nextFile = QStringLiteral("/opt/werkzeug/start");
    QTest::mouseClick(controls(*form).pickFileButton, Qt::LeftButton);
    EXPECT_EQ(controls(*form).linkEdit->text(), QStringLiteral("/opt/werkzeug/start"));

    controls(*form).linkEdit->setText(QStringLiteral("getippt"));
    // With no next file the picker returns nothing, as on cancelling. The field must stay as it
    // is, and the third click shows that the earlier choice is still remembered.
    fake.nextFile.reset();
    QTest::mouseClick(controls(*form).pickFileButton, Qt::LeftButton);
    EXPECT_EQ(controls(*form).linkEdit->text(), QStringLiteral("getippt"));

    QTest::mouseClick(controls(*form).pickFileButton, Qt::LeftButton);
    EXPECT_EQ(fake.offeredFiles,
              (std::vector<QString>{"", "/opt/werkzeug/start", "/opt/werkzeug/start"}));
}

// A link that begins with "/" is read as a command line, so the picked
// path is written to be read back whole.
TEST_F(OptionsList, LinkPickerWritesThePathSoThatTheLinkOpensExactlyIt) {
    open("");
    fake.nextFile = QStringLiteral("/opt/Mein Programm/start");
    QTest::mouseClick(controls(*form).pickFileButton, Qt::LeftButton);
    EXPECT_EQ(controls(*form).linkEdit->text(), QStringLiteral("/opt/Mein\\ Programm/start"));

    // The second offer has no backslash: what is remembered is the path itself, not the escaped
    // text from the link field.
    QTest::mouseClick(controls(*form).pickFileButton, Qt::LeftButton);
    EXPECT_EQ(fake.offeredFiles.back(), QStringLiteral("/opt/Mein Programm/start"));
}

TEST_F(OptionsList, ColourPickerOpensWithTheLastChosenColourNotThePanels) {
    open("");
    fake.nextColor = 0x0000FF;
    QTest::mouseClick(controls(*form).pickColorButton, Qt::LeftButton);
    EXPECT_EQ(controls(*form).colorSwatch->color(), 0x0000FF);

    // Reset changes the panel but not the remembered choice, so the next picker opens with
    // 0x0000FF and not with buttonFaceColor.
    QTest::mouseClick(controls(*form).resetColorButton, Qt::LeftButton);
    EXPECT_EQ(controls(*form).colorSwatch->color(), buttonFaceColor);

    fake.nextColor.reset();
    QTest::mouseClick(controls(*form).pickColorButton, Qt::LeftButton);
    EXPECT_EQ(controls(*form).colorSwatch->color(), buttonFaceColor);
    // The first offer is 0 because nothing had been chosen yet.
    EXPECT_EQ(fake.offeredColors, (std::vector<StoredColor>{0, 0x0000FF}));
}

TEST_F(OptionsList, ReloadFollowsTheFileButKeepsFieldsPanelAndWidth) {
    open("[Buttons]\nAnzahl=1\n[Button_1]\nText=A\nLink=a\n[Ansicht]\nBpS=20\n");
    clickRow(*controls(*form).entryList, 0);
    controls(*form).captionEdit->setText(QStringLiteral("getippt"));
    controls(*form).linkEdit->setText(QStringLiteral("/bin/true"));
    controls(*form).colorSwatch->setColor(0x00FF00);
    // Each control gets a value that differs from the file, so that a kept value can be told from
    // a reloaded one.
    controls(*form).columnWidthSpin->setValue(300);
    controls(*form).buttonsPerColumnSpin->setValue(99);
    controls(*form).rememberPositionCheck->setChecked(false);
    controls(*form).xpLookCheck->setChecked(false);
    fake.writeSettings("[Buttons]\nAnzahl=1\n[Button_1]\nText=Eins\nLink=a\n"
                       "[Ansicht]\nBpS=20\nBBreite=70\n");

    // A separator keeps what the fields show.
    controls(*form).addSeparatorButton->click();

    // "Eins" comes from the rewritten file and replaces "A"; "getippt" is the new separator,
    // captioned from the text field.
    EXPECT_EQ(itemsOf(*controls(*form).entryList), (QStringList{"Eins", "getippt"}));
    EXPECT_TRUE(controls(*form).entryList->selectedItems().isEmpty());
    EXPECT_EQ(controls(*form).captionEdit->text(), QStringLiteral("getippt"));
    EXPECT_EQ(controls(*form).linkEdit->text(), QStringLiteral("/bin/true"));
    EXPECT_EQ(controls(*form).colorSwatch->color(), 0x00FF00);
    // The typed 300 survives although the file now says 70, while the 99 below gives way to the
    // file's 20. Both check boxes come back on because the file has no key for them.
    EXPECT_EQ(controls(*form).columnWidthSpin->value(), 300);
    EXPECT_EQ(controls(*form).buttonsPerColumnSpin->value(), 20);
    EXPECT_TRUE(controls(*form).rememberPositionCheck->isChecked());
    EXPECT_TRUE(controls(*form).xpLookCheck->isChecked());
}

} // namespace
