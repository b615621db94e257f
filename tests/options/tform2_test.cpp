/*
 * Checks the options window TForm2 from outside: how it is laid out, how it fills itself from the
 * settings text, and how its fields answer clicks, keys and pickers. The tests before OptionsList
 * build the form alone and judge what the constructor leaves behind. The later ones go through
 * open(), which must write the settings before the window is created and FormCreate() runs. The
 * fake services stand between form and system: they hold the settings, supply the pickers' answers
 * and record what the form offered or reported. Tables of cases drive the longer tests, with
 * SCOPED_TRACE naming the failing row.
 */
#include "fake_services.h"
#include "list_items.h"
#include "tform2.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

QString captionOf(const QWidget* control) {
    // QAbstractButton covers push buttons and check boxes alike, so one cast serves both. A group
    // box is no button and keeps its text as a title, hence its own branch.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    // A null QString compares equal to an empty one, so controls without a caption, such as
    // ListBox1, match the "" in their table row.
    return {};
}

// One expected control. The geometry is relative to the parent named in the row, not to the
// window, because QWidget::pos() counts from the parent.
struct ControlRow {
    const char* name;
    const char* parent;
    const char* caption;
    QRect geometry;
    bool visible;
};

// The rectangles read left, top, width, height: LMDButton8 starts 176 right of and 232 below the
// corner of GroupBox1 and measures 169 by 21. The "&" marks the shortcut letter and is part of the
// text that Qt returns, so it has to stand in the caption. Non-ASCII captions are read as UTF-8.
const ControlRow controlTable[] = {
    {"GroupBox1", "Form2", "Buttons", {8, 8, 353, 289}, true},
    {"ListBox1", "GroupBox1", "", {8, 24, 153, 225}, true},
    {"LMDButton1", "GroupBox1", "H&och", {8, 256, 41, 21}, true},
    {"LMDButton2", "GroupBox1", "R&unter", {48, 256, 41, 21}, true},
    {"LMDButton8", "GroupBox1", "&Separator hinzufügen", {176, 232, 169, 21}, true},
    {"LMDButton9", "GroupBox1", "&Löschen", {96, 256, 65, 21}, true},
    {"LMDButton11", "GroupBox1", "&Neue Spalte", {176, 256, 169, 21}, true},
    {"LMDGroupBox1", "GroupBox1", "Buttoneigenschaften", {176, 16, 169, 209}, true},
    {"Label1", "LMDGroupBox1", "Text:", {7, 24, 24, 13}, true},
    {"Label2", "LMDGroupBox1", "Link:", {8, 68, 23, 13}, true},
    {"Label4", "LMDGroupBox1", "Farbe:", {8, 108, 30, 13}, true},
    {"Edit1", "LMDGroupBox1", "", {8, 40, 153, 21}, true},
    {"LMDButton3", "LMDGroupBox1", "...", {136, 84, 25, 21}, true},
    {"Edit2", "LMDGroupBox1", "", {8, 84, 121, 21}, true},
    {"LMDButton5", "LMDGroupBox1", "&Reset", {112, 124, 49, 21}, true},
    {"LMDSimplePanel1", "LMDGroupBox1", "", {8, 124, 65, 21}, true},
    {"LMDButton4", "LMDGroupBox1", "...", {80, 124, 25, 21}, true},
    {"LMDButton7", "LMDGroupBox1", "&Hinzufügen", {8, 180, 153, 21}, true},
    {"LMDButton6", "LMDGroupBox1", "Gewählten Button än&dern", {8, 156, 153, 21}, true},
    {"GroupBox2", "Form2", "Programmoptionen", {8, 312, 353, 81}, true},
    {"Label3", "GroupBox2", "Spaltenbreite:", {208, 40, 65, 13}, true},
    {"Label5", "GroupBox2", "Buttons pro Spalte:", {144, 48, 90, 13}, false},
    {"SpinEdit1", "GroupBox2", "", {296, 36, 41, 22}, true},
    {"LMDCheckBox1", "GroupBox2", "Fenster&position merken", {16, 32, 129, 17}, true},
    {"LMDCheckBox2", "GroupBox2", "&Buttons im XP-Design", {16, 48, 129, 17}, true},
    {"SpinEdit2", "GroupBox2", "", {168, 68, 41, 22}, false},
    {"LMDButton10", "Form2", "&Schließen", {8, 400, 353, 21}, true},
};

// The named control that holds the focus; a spin field's inner line edit
// stands for the spin field.
QString focusedControl() {
    QWidget* widget = QApplication::focusWidget();
    // Climbs past unnamed inner widgets to the nearest named ancestor. Without any focus, or
    // without a named ancestor, the result is an empty string.
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// FormCreate() is not called here, so these tests see the constructor's own defaults and no loaded
// settings. The fake is declared before the form, so it exists first and is destroyed last.
class OptionsWindow : public ::testing::Test {
protected:
    FakeServices fake;
    TForm2 form{[] { return QPoint(); }};
};

TEST_F(OptionsWindow, IsAHiddenFixedToolWindowAboveOthers) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Optionen"));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what pins the window at 369 by 428.
    EXPECT_EQ(form.minimumSize(), QSize(369, 428));
    EXPECT_EQ(form.maximumSize(), QSize(369, 428));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(OptionsWindow, ControlsStandWhereTheTableSays) {
    for (const ControlRow& row : controlTable) {
        SCOPED_TRACE(row.name);
        auto* control = form.findChild<QWidget*>(QLatin1String(row.name));
        // Has to be an ASSERT: the lines below dereference the control. A missing control
        // therefore ends the test, and later rows go unchecked.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));
        EXPECT_EQ(control->pos(), row.geometry.topLeft());
        EXPECT_EQ(control->height(), row.geometry.height());
        if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control)) {
            // Captions grow where the font needs more room, never shrink.
            EXPECT_GE(control->width(), row.geometry.width());
            // The table width is only a lower bound here. If the font needs 30 pixels for Label1,
            // whose row says 24, the label must be at least 30 wide.
            EXPECT_GE(control->width(), control->sizeHint().width());
        } else {
            EXPECT_EQ(control->width(), row.geometry.width());
        }
        // The form is still hidden, so isVisible() would be false for every control. isVisibleTo()
        // asks whether the control would show once the form does; Label5 and SpinEdit2 would not.
        EXPECT_EQ(control->isVisibleTo(&form), row.visible);
    }
}

TEST_F(OptionsWindow, StartsWithEmptyFieldsTheFaceColourAndWidth50) {
    EXPECT_TRUE(form.Edit1->text().isEmpty());
    EXPECT_TRUE(form.Edit2->text().isEmpty());
    EXPECT_EQ(form.LMDSimplePanel1->color(), clBtnFace);
    EXPECT_EQ(form.SpinEdit1->value(), 50);
    EXPECT_EQ(form.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(form.ListBox1->isSortingEnabled());
}

TEST_F(OptionsWindow, TabWalksTheControlsInTableOrder) {
    form.show();
    // Keyboard focus is only given within an active window, so the test waits for activation
    // before it sets the starting point.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.ListBox1->setFocus();

    // ListBox1 stands at both ends: 18 names need 17 Tab presses, and the last one proves that the
    // chain closes. The hidden SpinEdit2 must not turn up.
    const QStringList expected{
        "ListBox1",   "LMDButton1", "LMDButton2",   "LMDButton8",   "LMDButton9",  "LMDButton11",
        "Edit1",      "LMDButton3", "Edit2",        "LMDButton5",   "LMDButton4",  "LMDButton7",
        "LMDButton6", "SpinEdit1",  "LMDCheckBox1", "LMDCheckBox2", "LMDButton10", "ListBox1"};
    QStringList visited{focusedControl()};
    for (qsizetype step = 1; step < expected.size(); ++step) {
        // The focus widget is asked for anew on each round, since the press before has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl();
    }
    EXPECT_EQ(visited, expected);
}

// Equal bounds would impose none; the field takes any whole width from 1 up.
TEST_F(OptionsWindow, ColumnWidthTakesWholeNumbersFromOneUp) {
    // Values below the lower bound are held at 1, as with 0 and -20, while INT_MAX passes
    // unchanged and so shows that no smaller upper bound applies.
    const struct {
        int typed;
        int held;
    } cases[] = {{7, 7}, {300, 300}, {INT_MAX, INT_MAX}, {1, 1}, {0, 1}, {-20, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form.SpinEdit1->setValue(c.typed);
        EXPECT_EQ(form.SpinEdit1->value(), c.held);
    }
}

// The form is a pointer here because it may only be created once the settings are written, and
// because table tests open a new one for each row.
class OptionsList : public ::testing::Test {
protected:
    // Writes the settings file, then creates the window as the program does.
    void open(const std::string& settings) {
        fake.writeSettings(settings);
        // On a repeated call the new window is built before the assignment destroys the old one,
        // so two forms exist for a moment.
        form = std::make_unique<TForm2>([] { return QPoint(); });
        form->FormCreate();
        form->show();
        // ASSERT macros need a function that returns void, and they leave only that function: the
        // calling test runs on after a failure here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    FakeServices fake;
    std::unique_ptr<TForm2> form;
};

// What the window must show for one settings text. The buttons per column are read from SpinEdit2,
// which is filled although it is hidden; the two flags belong to LMDCheckBox1 and LMDCheckBox2 in
// that order.
struct FillCase {
    const char* name;
    std::string settings;
    QStringList items;
    int buttonsPerColumn;
    bool keepPosition;
    bool xpLook;
    int columnWidth;
};

// Anzahl alone decides the number of rows: 3 with two sections gives "A", "B" and "Leer", and 0
// hides an existing section. An empty Text shows "======" only if Link is exactly L_Separator;
// l_separator leaves the row blank. A missing Text key gives "Leer", an empty one gives "". An
// unreadable count empties the list but does not stop the options from loading. BpS is held within
// 1 to 150, and of the values tried only 0 clears a check box.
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
};

TEST_F(OptionsList, FillShowsEntriesAndLoadsOptions) {
    for (const FillCase& c : fillCases) {
        SCOPED_TRACE(c.name);
        open(c.settings);
        EXPECT_EQ(itemsOf(*form->ListBox1), c.items);
        EXPECT_EQ(form->SpinEdit2->value(), c.buttonsPerColumn);
        EXPECT_EQ(form->LMDCheckBox1->isChecked(), c.keepPosition);
        EXPECT_EQ(form->LMDCheckBox2->isChecked(), c.xpLook);
        EXPECT_EQ(form->SpinEdit1->value(), c.columnWidth);
        // One fake serves all rows, so even bad numbers such as Anzahl=zwei have to be replaced by
        // defaults silently.
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_TRUE(fake.messages.empty());
    }
}

TEST_F(OptionsList, FillWritesNothing) {
    // The text is compared byte for byte, line ends included, so even a rewrite with the same
    // values but other line ends would be noticed.
    const std::string settings = "[Buttons]\r\nAnzahl=2\r\n[Button_1]\r\nText=A\r\n";
    open(settings);
    EXPECT_EQ(fake.settingsText(), settings);
}

struct ClickCase {
    const char* name;
    std::string entry;
    QString text;
    QString link;
    TColor color;
};

// Without a Color key both kinds of separator show clNone. Missing Text and Link keys each show
// "Leer", whereas an empty Text stays empty.
const ClickCase clickCases[] = {
    {"shortcut", "Text=Editor\nLink=/usr/bin/gedit /new\nColor=255\n", "Editor",
     "/usr/bin/gedit /new", 255},
    {"reset shortcut", "Text=Rechner\nLink=calc\nColor=-16777201\n", "Rechner", "calc", clBtnFace},
    {"separator without Color", "Text=\nLink=L_Separator\n", "", "L_Separator", clNone},
    {"column break without Color", "Text=Neue Spalte\nLink=S_Separator\n", "Neue Spalte",
     "S_Separator", clNone},
    {"Text and Link missing", "Color=0\n", "Leer", "Leer", 0},
};

TEST_F(OptionsList, ClickShowsTheEntryInTheFields) {
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(c.name);
        // List rows count from 0 and sections from 1, so row 1 is [Button_2]. The first entry
        // holds other values, which would show up if the wrong section were read.
        open("[Buttons]\nAnzahl=2\n[Button_1]\nText=Erster\nLink=x\n[Button_2]\n" + c.entry);
        clickRow(*form->ListBox1, 1);
        EXPECT_EQ(form->Edit1->text(), c.text);
        EXPECT_EQ(form->Edit2->text(), c.link);
        EXPECT_EQ(form->LMDSimplePanel1->color(), c.color);
    }
}

TEST_F(OptionsList, ArrowKeysShowTheNewlySelectedEntry) {
    open("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n[Button_2]\nText=B\nLink=b\n");
    clickRow(*form->ListBox1, 0);
    // The fields have to follow the selection itself, not just the mouse: Down moves from row 0 to
    // row 1 without a click.
    QTest::keyClick(form->ListBox1, Qt::Key_Down);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("B"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("b"));
}

TEST_F(OptionsList, RowsAre13PixelsHigh) {
    open("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\n[Button_2]\nText=B\n");
    EXPECT_EQ(form->ListBox1->visualItemRect(form->ListBox1->item(0)).height(), 13);
    // The height alone would not reveal a gap between rows; the distance from one top to the next
    // must be 13 as well.
    EXPECT_EQ(form->ListBox1->visualItemRect(form->ListBox1->item(1)).top(),
              form->ListBox1->visualItemRect(form->ListBox1->item(0)).top() + 13);
}

TEST_F(OptionsList, LinkPickerOffersTheLastChosenFile) {
    open("");
    form->Edit2->setText(QStringLiteral("getippt"));
    fake.nextFile = QStringLiteral("/opt/werkzeug/start");
    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("/opt/werkzeug/start"));

    form->Edit2->setText(QStringLiteral("getippt"));
    // With no file set the picker returns without a choice, and the typed text must survive that.
    fake.nextFile.reset();
    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("getippt"));

    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    // The first offer is empty because nothing was chosen yet. The later two repeat the last
    // choice: neither the typed text nor a pick without result replaces it.
    EXPECT_EQ(fake.offeredFiles,
              (std::vector<QString>{"", "/opt/werkzeug/start", "/opt/werkzeug/start"}));
}

// A link that begins with "/" is read as a command line, so the picked
// path is written to be read back whole.
TEST_F(OptionsList, LinkPickerWritesThePathSoThatTheLinkOpensExactlyIt) {
    open("");
    fake.nextFile = QStringLiteral("/opt/Mein Programm/start");
    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("/opt/Mein\\ Programm/start"));

    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    // The field holds the escaped form, but the picker is offered the plain path, so the
    // remembered file must be kept apart from the field's text.
    EXPECT_EQ(fake.offeredFiles.back(), QStringLiteral("/opt/Mein Programm/start"));
}

TEST_F(OptionsList, ColourPickerOpensWithTheLastChosenColourNotThePanels) {
    open("");
    fake.nextColor = 0x0000FF;
    QTest::mouseClick(form->LMDButton4, Qt::LeftButton);
    EXPECT_EQ(form->LMDSimplePanel1->color(), 0x0000FF);

    QTest::mouseClick(form->LMDButton5, Qt::LeftButton);
    EXPECT_EQ(form->LMDSimplePanel1->color(), clBtnFace);

    fake.nextColor.reset();
    QTest::mouseClick(form->LMDButton4, Qt::LeftButton);
    EXPECT_EQ(form->LMDSimplePanel1->color(), clBtnFace);
    // The first offer is 0, the value before any choice. The second is 0x0000FF although the reset
    // had already put the panel back to clBtnFace.
    EXPECT_EQ(fake.offeredColors, (std::vector<TColor>{0, 0x0000FF}));
}

TEST_F(OptionsList, ReloadFollowsTheFileButKeepsFieldsPanelAndWidth) {
    open("[Buttons]\nAnzahl=1\n[Button_1]\nText=A\nLink=a\n[Ansicht]\nBpS=20\n");
    clickRow(*form->ListBox1, 0);
    form->Edit1->setText(QStringLiteral("getippt"));
    form->Edit2->setText(QStringLiteral("/bin/true"));
    // The fields, the panel, both spin fields and the check boxes are now set to values that
    // differ from the settings, so each check after the reload can tell a kept value from a loaded
    // one.
    form->LMDSimplePanel1->setColor(0x00FF00);
    form->SpinEdit1->setValue(300);
    form->SpinEdit2->setValue(99);
    form->LMDCheckBox1->setChecked(false);
    form->LMDCheckBox2->setChecked(false);
    fake.writeSettings("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n[Button_2]\nText=B\n"
                       "[Ansicht]\nBpS=20\nBBreite=70\n");

    form->reload();

    EXPECT_EQ(itemsOf(*form->ListBox1), (QStringList{"A", "B"}));
    EXPECT_TRUE(form->ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("getippt"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("/bin/true"));
    EXPECT_EQ(form->LMDSimplePanel1->color(), 0x00FF00);
    // The new text says BBreite=70, yet the 300 set by hand stays. SpinEdit2 is treated the other
    // way: its 99 gives way to the stored 20, and the check boxes return to checked, the default
    // for keys that are absent.
    EXPECT_EQ(form->SpinEdit1->value(), 300);
    EXPECT_EQ(form->SpinEdit2->value(), 20);
    EXPECT_TRUE(form->LMDCheckBox1->isChecked());
    EXPECT_TRUE(form->LMDCheckBox2->isChecked());
}

} // namespace
