/*
 * Checks how a TForm2 shows a settings file and what its buttons and reload() change afterwards.
 * open() writes the file, creates the form, runs FormCreate() and shows it; the tests then act
 * through mouse and key events or set widgets directly, and compare the widgets with the file. The
 * fake services stand in for the pickers: nextFile and nextColor hold the coming answer, empty for
 * no choice, and offeredFiles and offeredColors record what each picker opened with.
 */
#include "fake_services.h"
#include "tform2.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

// Selects a row as the user does, with a mouse click on it.
void clickRow(QListWidget& list, int row) {
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list. The row must exist and be scrolled into view.
    const QRect rect = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

class OptionsList : public ::testing::Test {
protected:
    // Writes the settings file, then creates the window as the program does.
    void open(const std::string& settings) {
        // The file has to be in place before FormCreate(). Assigning the new form destroys the one
        // from the previous case.
        fake.writeSettings(settings);
        form = std::make_unique<TForm2>();
        form->FormCreate();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    FakeServices fake;
    std::unique_ptr<TForm2> form;
};

// settings is the whole file, and the other fields are what the form must show for it.
// buttonsPerColumn is compared with SpinEdit2 and columnWidth with SpinEdit1, so the numbers run
// against the order of the fields.
struct FillCase {
    const char* name;
    std::string settings;
    QStringList items;
    int buttonsPerColumn;
    bool keepPosition;
    bool xpLook;
    int columnWidth;
};

// Anzahl alone decides how many items appear: 0, a negative number or a word gives none even if
// Button_1 exists, and 3 with two sections gives a third item "Leer". A missing Text also reads
// "Leer", while an empty one stays empty, except for L_Separator, which shows "======". That
// comparison minds case, so l_separator with an empty Text shows an empty item.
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
    {"column width 0 held at 1", "[Ansicht]\nBBreite=0\n", {}, 50, true, true, 1},
};

TEST_F(OptionsList, FillShowsEntriesAndLoadsOptions) {
    for (const FillCase& c : fillCases) {
        SCOPED_TRACE(c.name);
        open(c.settings);
        EXPECT_EQ(itemsOf(*form->ListBox1), c.items);
        // Keys absent from the file give 50, on, on and 50. Numbers outside the range are held at
        // its ends, so BpS=0 becomes 1 and BpS=500 becomes 150. For the two check boxes only 0
        // means off in these cases: "wahr" and 2 both leave them on.
        EXPECT_EQ(form->SpinEdit2->value(), c.buttonsPerColumn);
        EXPECT_EQ(form->LMDCheckBox1->isChecked(), c.keepPosition);
        EXPECT_EQ(form->LMDCheckBox2->isChecked(), c.xpLook);
        EXPECT_EQ(form->SpinEdit1->value(), c.columnWidth);
        EXPECT_TRUE(fake.errors.empty());
        EXPECT_TRUE(fake.messages.empty());
    }
}

TEST_F(OptionsList, FillWritesNothing) {
    // The file counts two entries but holds one and has no options, so defaults are shown for the
    // rest. None of them may find its way into the file.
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

// A separator or column break without Color gives clNone. A stored 0 is a colour like any other
// and not taken for a missing one.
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
        // Rows count from 0 and sections from 1, so row 1 is Button_2. Button_1 holds other texts,
        // which would show if the wrong entry were read.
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
    // The fields must follow the selection however it moves, not just a mouse click.
    QTest::keyClick(form->ListBox1, Qt::Key_Down);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("B"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("b"));
}

TEST_F(OptionsList, LinkPickerOffersTheLastChosenFile) {
    open("");
    form->Edit2->setText(QStringLiteral("getippt"));
    fake.nextFile = QStringLiteral("/opt/werkzeug/start");
    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("/opt/werkzeug/start"));

    form->Edit2->setText(QStringLiteral("getippt"));
    // With no file chosen, the field must keep what was typed.
    fake.nextFile.reset();
    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("getippt"));

    QTest::mouseClick(form->LMDButton3, Qt::LeftButton);
    // The typed text is not offered: the first picker opens empty, the later two with the path
    // chosen last. The second one chose nothing, and that does not make the form forget the path.
    EXPECT_EQ(fake.offeredFiles,
              (std::vector<QString>{"", "/opt/werkzeug/start", "/opt/werkzeug/start"}));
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
    // Two offers for three clicks: LMDButton5 sets the face colour without a picker. The second
    // picker opens with the red chosen before, although the panel no longer shows it.
    EXPECT_EQ(fake.offeredColors, (std::vector<TColor>{0, 0x0000FF}));
}

TEST_F(OptionsList, ReloadFollowsTheFileButKeepsFieldsPanelAndWidth) {
    open("[Buttons]\nAnzahl=1\n[Button_1]\nText=A\nLink=a\n[Ansicht]\nBpS=20\n");
    clickRow(*form->ListBox1, 0);
    form->Edit1->setText(QStringLiteral("getippt"));
    form->Edit2->setText(QStringLiteral("/bin/true"));
    form->LMDSimplePanel1->setColor(0x00FF00);
    form->SpinEdit1->setValue(300);
    form->SpinEdit2->setValue(99);
    form->LMDCheckBox1->setChecked(false);
    form->LMDCheckBox2->setChecked(false);
    // The new file still says BpS=20, so the 99 set above must give way to it, and the absent
    // Position and XPStyle turn both boxes on again. BBreite=70 is there to be ignored: the width
    // stays at 300.
    fake.writeSettings("[Buttons]\nAnzahl=2\n[Button_1]\nText=A\nLink=a\n[Button_2]\nText=B\n"
                       "[Ansicht]\nBpS=20\nBBreite=70\n");

    form->reload();

    EXPECT_EQ(itemsOf(*form->ListBox1), (QStringList{"A", "B"}));
    EXPECT_TRUE(form->ListBox1->selectedItems().isEmpty());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("getippt"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("/bin/true"));
    EXPECT_EQ(form->LMDSimplePanel1->color(), 0x00FF00);
    EXPECT_EQ(form->SpinEdit1->value(), 300);
    EXPECT_EQ(form->SpinEdit2->value(), 20);
    EXPECT_TRUE(form->LMDCheckBox1->isChecked());
    EXPECT_TRUE(form->LMDCheckBox2->isChecked());
}

} // namespace
