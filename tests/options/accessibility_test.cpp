#include "program_windows.h"
#include "support/bar_controls.h"
#include "support/fake_services.h"
#include "support/options_controls.h"

#include <QAccessible>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// What assistive tools learn of an object, through Qt's interfaces.
struct Described {
    QAccessible::Role role;
    QString name;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages,
// also for each element of a vector of Described.
void PrintTo(const Described& d, std::ostream* out) {
    *out << "role " << d.role << " \"" << d.name.toStdString() << "\"";
}

// EXPECT_EQ needs this for single values and, through std::vector's own comparison, for whole
// lists.
bool operator==(const Described& a, const Described& b) {
    return a.role == b.role && a.name == b.name;
}

// Qt keeps the interface in its cache and owns it, so it is not deleted here. The object must have
// one, since the pointer is used at once.
Described described(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return {face->role(), face->text(QAccessible::Name)};
}

// Covers a plain button, a separator without a caption, one with a caption, and a column break.
// The kind follows from the link: L_Separator or S_Separator. Tests below rely on this order and
// on the count of four, so a new entry here changes what they must expect.
const std::string settings = "[Buttons]\r\nAnzahl=4\r\n"
                             "[Button_1]\r\nText=Editor\r\nLink=gedit\r\n"
                             "[Button_2]\r\nText=\r\nLink=L_Separator\r\n"
                             "[Button_3]\r\nText=Büro\r\nLink=L_Separator\r\n"
                             "[Button_4]\r\nText=Neue Spalte\r\nLink=S_Separator\r\n";

class Accessibility : public ::testing::Test {
protected:
    // The settings have to be in the file before the windows are built from it. The optional puts
    // off that construction until the constructor's body.
    Accessibility() {
        fake.writeSettings(settings);
        windows.emplace();
    }

    OptionsWindow& options() { return windows->options(); }
    BarWindow& bar() { return windows->bar(); }

    FakeServices fake;
    // Declared after the fake services so that it is destroyed first; the windows never outlive
    // the services they were started with.
    std::optional<ProgramWindows> windows;
};

// Each control is called by what it is, in the interface's language: a
// field by its label, not by the group around it.
TEST_F(Accessibility, ControlsAreNamedForWhatTheyAre) {
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } table[] = {
        {"entriesGroup", QAccessible::Grouping, "Buttons"},
        {"entryList", QAccessible::List, "Buttons"},
        {"moveUpButton", QAccessible::Button, "Hoch"},
        {"moveDownButton", QAccessible::Button, "Runter"},
        {"addSeparatorButton", QAccessible::Button, "Separator hinzufügen"},
        {"deleteButton", QAccessible::Button, "Löschen"},
        {"addColumnBreakButton", QAccessible::Button, "Neue Spalte"},
        {"entryGroup", QAccessible::Grouping, "Buttoneigenschaften"},
        {"captionEdit", QAccessible::EditableText, "Text:"},
        {"pickFileButton", QAccessible::Button, "Dateiauswahl öffnen"},
        {"linkEdit", QAccessible::EditableText, "Link:"},
        {"resetColorButton", QAccessible::Button, "Reset"},
        {"colorSwatch", QAccessible::Graphic, "Standardfarbe der Buttons"},
        {"pickColorButton", QAccessible::Button, "Farbauswahl öffnen"},
        {"addEntryButton", QAccessible::Button, "Hinzufügen"},
        {"changeEntryButton", QAccessible::Button, "Gewählten Button ändern"},
        {"programOptionsGroup", QAccessible::Grouping, "Programmoptionen"},
        {"columnWidthSpin", QAccessible::SpinBox, "Spaltenbreite:"},
        {"buttonsPerColumnSpin", QAccessible::SpinBox, "Buttons pro Spalte:"},
        {"rememberPositionCheck", QAccessible::CheckBox, "Fensterposition merken"},
        {"xpLookCheck", QAccessible::CheckBox, "Buttons im XP-Design"},
        {"saveAndRestartButton", QAccessible::Button, "Schließen"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(described(findControl(options(), row.control)),
                  (Described{row.role, QString::fromUtf8(row.name)}));
    }
}

TEST_F(Accessibility, BarControlsAreNamed) {
    // The local name hides the fixture's bar(), which is why the calls here go through this->.
    const auto bar = controls(this->bar());
    EXPECT_EQ(described(bar.optionsButton), (Described{QAccessible::Button, "Optionen"}));
    EXPECT_EQ(described(bar.aboutButton), (Described{QAccessible::Button, "Über..."}));
    EXPECT_EQ(described(bar.quitButton), (Described{QAccessible::Button, "Beenden"}));
    std::vector<Described> entries;
    std::vector<QString> descriptions;
    // Names and descriptions are gathered in the bar's order and compared as whole lists, so a
    // missing, extra or misplaced entry fails too.
    for (QWidget* entry : entryControls(this->bar())) {
        entries.push_back(described(entry));
        descriptions.push_back(
            QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Description));
    }
    // Three controls for four entries: the column break has none of its own on the bar. A
    // separator without a caption is named "Separator", one with a caption by that caption.
    EXPECT_EQ(entries, (std::vector<Described>{{QAccessible::Button, "Editor"},
                                               {QAccessible::StaticText, "Separator"},
                                               {QAccessible::StaticText, "Büro"}}));
    // A button is described by its link. A separator's description gives its kind, which the name
    // "Büro" alone would not tell.
    EXPECT_EQ(descriptions, (std::vector<QString>{"gedit", "Separator", "Separator"}));
}

// The bar and the options window are plain widgets; Qt would call them a
// client area ("filler" on the accessibility bus).
TEST_F(Accessibility, BothWindowsAreWindows) {
    EXPECT_EQ(described(&options()), (Described{QAccessible::Window, "Optionen"}));
    EXPECT_EQ(described(&bar()), (Described{QAccessible::Window, "Lanyx"}));
}

// The labels name their fields through Qt's label relation too.
TEST_F(Accessibility, LabelsLabelTheirFields) {
    const std::map<std::string, std::string> labelOf = {
        {"captionEdit", "Text:"},
        {"linkEdit", "Link:"},
        {"colorSwatch", "Farbe:"},
        {"columnWidthSpin", "Spaltenbreite:"},
    };
    for (const auto& [control, label] : labelOf) {
        SCOPED_TRACE(control);
        QStringList labels;
        // Qt can also report a titled group box around a field as its label. Counting only static
        // text leaves the real label widgets.
        for (const auto& [face, relation] :
             QAccessible::queryAccessibleInterface(findControl(options(), control.c_str()))
                 ->relations(QAccessible::Label))
            if (face->role() == QAccessible::StaticText)
                labels << face->text(QAccessible::Name);
        // Comparing with a list of one also fails when a field has no label or a second one.
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(label)});
    }
}

// Separators and column breaks say what kind of entry they are; shortcuts
// say their link.
TEST_F(Accessibility, ListItemsSayTheirKindOrLink) {
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(controls(options()).entryList);
    ASSERT_EQ(list->childCount(), 4);
    const struct {
        const char* name;
        const char* description;
    } expected[] = {
        {"Editor", "gedit"},
        {"Separator", "Separator"},
        {"Separator: Büro", "Separator"},
        {"Spaltenumbruch: Neue Spalte", "Spaltenumbruch"},
    };
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        QAccessibleInterface* item = list->child(row);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(expected[row].name));
        EXPECT_EQ(item->text(QAccessible::Description),
                  QString::fromUtf8(expected[row].description));
    }
}

// The colour field is called by its colour. (That it tells assistive tools
// of a new name shows on the accessibility bus: Qt tells them of nothing
// without one.)
TEST_F(Accessibility, ColourFieldNamesItsColour) {
    ColorSwatch* swatch = controls(options()).colorSwatch;
    // Taken from the running palette, since the base colour depends on the desktop's theme. The
    // last case expects its three parts in the name.
    const QColor base = swatch->palette().color(QPalette::Base);
    // A stored colour keeps red in the lowest byte and blue in the third: 0x804020 is red 0x20 =
    // 32, green 0x40 = 64 and blue 0x80 = 128.
    const struct {
        StoredColor color;
        QString name;
    } cases[] = {
        {0x0000FF, QStringLiteral("Rot 255, Grün 0, Blau 0")},
        {0x804020, QStringLiteral("Rot 32, Grün 64, Blau 128")},
        {noColor, QStringLiteral("keine Farbe")},
        {buttonFaceColor, QStringLiteral("Standardfarbe der Buttons")},
        // A desktop colour other than the face colour, from a file written
        // elsewhere: the colour it stands for here.
        {static_cast<StoredColor>(0xFF000005), QStringLiteral("Rot %1, Grün %2, Blau %3")
                                                   .arg(base.red())
                                                   .arg(base.green())
                                                   .arg(base.blue())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The same swatch takes every colour in turn, so the name has to follow each change and
        // not stay at the first.
        swatch->setColor(c.color);
        EXPECT_EQ(described(swatch).name, c.name);
    }
}

// Tab stops at the colour field, where Space or Enter opens the colour
// dialog as "..." does; the "..." says the colour it starts from.
TEST_F(Accessibility, ColourFieldOpensTheDialogFromTheKeyboard) {
    const auto form = controls(options());
    const struct {
        const char* name;
        Qt::Key key;
        StoredColor chosen;
        const char* colorName;
    } cases[] = {
        {"Space", Qt::Key_Space, 0x0000FF, "Rot 255, Grün 0, Blau 0"},
        {"Return", Qt::Key_Return, 0x00FF00, "Rot 0, Grün 255, Blau 0"},
        {"Enter", Qt::Key_Enter, 0xFF0000, "Rot 0, Grün 0, Blau 255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.nextColor = c.chosen;
        const std::size_t before = fake.offeredColors.size();
        QTest::keyClick(form.colorSwatch, c.key);
        EXPECT_EQ(fake.offeredColors.size(), before + 1);
        EXPECT_EQ(form.colorSwatch->color(), c.chosen);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.pickColorButton)
                      ->text(QAccessible::Description),
                  QString::fromUtf8(c.colorName));
    }
    QAccessibleInterface* swatch = QAccessible::queryAccessibleInterface(form.colorSwatch);
    EXPECT_TRUE(swatch->state().focusable);
}

// A shortcut without a caption is called by its link on the bar.
TEST_F(Accessibility, BarButtonWithoutCaptionIsCalledByItsLink) {
    fake.writeSettings("[Buttons]\r\nAnzahl=2\r\n"
                       "[Button_1]\r\nText=\r\nLink=/usr/bin/xterm -e top\r\n"
                       "[Button_2]\r\nText=Editor\r\nLink=gedit\r\n");
    windows.reset();
    windows.emplace();
    std::vector<Described> entries;
    for (QWidget* entry : entryControls(bar()))
        entries.push_back(described(entry));
    EXPECT_EQ(entries, (std::vector<Described>{{QAccessible::Button, "/usr/bin/xterm -e top"},
                                               {QAccessible::Button, "Editor"}}));
}

// A shortcut's caption reads without its accelerator's mark, the
// accelerator is told as a key, and pressing the button through its
// interface opens its link.
TEST_F(Accessibility, BarButtonsReadTheirCaptionsAndPress) {
    fake.writeSettings("[Buttons]\r\nAnzahl=3\r\n"
                       "[Button_1]\r\nText=&Grün\r\nLink=gruen\r\n"
                       "[Button_2]\r\nText=A&&B\r\nLink=ab\r\n"
                       "[Button_3]\r\nText=Bü&ro && Haus\r\nLink=buero\r\n");
    windows.reset();
    windows.emplace();
    // The accelerator's letter as the caption writes it, as Qt tells it.
    const struct {
        const char* name;
        const char* accelerator;
        const char* link;
    } expected[] = {
        {"Grün", "Alt+G", "gruen"},
        {"A&B", "", "ab"},
        {"Büro & Haus", "Alt+r", "buero"},
    };
    const std::vector<LookButton*> buttons = shortcutButtons(bar());
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(buttons[i]);
        EXPECT_EQ(described(buttons[i]),
                  (Described{QAccessible::Button, QString::fromUtf8(expected[i].name)}));
        EXPECT_EQ(face->text(QAccessible::Accelerator),
                  QString::fromLatin1(expected[i].accelerator));
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_TRUE(actions);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Pressed as the mouse would press it, after a moment.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.links.size() == i + 1; }));
        EXPECT_EQ(fake.links.back().file, QString::fromLatin1(expected[i].link));
    }
}

// The accelerators (the letters after "&") of one window's controls, each
// as "letter: owners".
std::vector<std::string> acceleratorsOf(const QWidget& window) {
    std::map<QChar, QStringList> owners;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty())
            owners[QChar(static_cast<char16_t>(key[0].key()))] << button->objectName();
    }
    std::vector<std::string> lines;
    for (const auto& [letter, names] : owners)
        lines.push_back(QString(letter).toStdString() + ": " + names.join(u' ').toStdString());
    return lines;
}

// One letter is shared, by the two buttons whose captions both mark S; Alt+S
// moves the focus between them. Every other letter marks one control.
TEST_F(Accessibility, OnlyTheSeparatorAndCloseButtonsShareALetter) {
    const std::vector<std::string> expected{
        "B: xpLookCheck",
        "D: changeEntryButton",
        "H: addEntryButton",
        "L: deleteButton",
        "N: addColumnBreakButton",
        "O: moveUpButton",
        "P: rememberPositionCheck",
        "R: resetColorButton",
        "S: addSeparatorButton saveAndRestartButton",
        "U: moveDownButton",
    };
    EXPECT_EQ(acceleratorsOf(options()), expected);
}

} // namespace
