#include "fake_services.h"
#include "tform2.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace {

QString captionOf(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

struct ControlRow {
    const char* name;
    const char* parent;
    const char* caption;
    QRect geometry;
    bool visible;
};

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
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

class OptionsWindow : public ::testing::Test {
protected:
    FakeServices fake;
    TForm2 form;
};

TEST_F(OptionsWindow, IsAHiddenFixedToolWindowAboveOthers) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Optionen"));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.minimumSize(), QSize(369, 428));
    EXPECT_EQ(form.maximumSize(), QSize(369, 428));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(OptionsWindow, ControlsStandWhereTheTableSays) {
    for (const ControlRow& row : controlTable) {
        SCOPED_TRACE(row.name);
        auto* control = form.findChild<QWidget*>(QLatin1String(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(captionOf(control), QString::fromUtf8(row.caption));
        EXPECT_EQ(control->geometry(), row.geometry);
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
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.ListBox1->setFocus();

    const QStringList expected{"ListBox1",     "LMDButton1",   "LMDButton2", "LMDButton8",
                               "LMDButton9",   "LMDButton11",  "Edit1",      "LMDButton3",
                               "Edit2",        "LMDButton5",   "LMDButton4", "LMDButton7",
                               "LMDButton6",   "SpinEdit1",    "LMDCheckBox1",
                               "LMDCheckBox2", "LMDButton10",  "ListBox1"};
    QStringList visited{focusedControl()};
    for (qsizetype step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl();
    }
    EXPECT_EQ(visited, expected);
}

// Equal bounds would impose none; the field takes any whole width from 1 up.
TEST_F(OptionsWindow, ColumnWidthTakesWholeNumbersFromOneUp) {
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

} // namespace
