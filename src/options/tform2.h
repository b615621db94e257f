#pragma once

#include "color_panel.h"
#include "colors.h"
#include "lmd_button.h"
#include "spin_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <functional>

// The options window: the entry list with its editing fields and
// operations, the program options, and "&Schließen".
class TForm2 : public QWidget {
    Q_OBJECT
public:
    // barPlace tells where the bar stands, for "&Schließen" to save.
    explicit TForm2(std::function<QPoint()> barPlace);
    ~TForm2() override;

    QGroupBox* GroupBox1;
    QListWidget* ListBox1;
    LmdButton* LMDButton1;
    LmdButton* LMDButton2;
    LmdButton* LMDButton8;
    LmdButton* LMDButton9;
    LmdButton* LMDButton11;
    QGroupBox* LMDGroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLineEdit* Edit1;
    LmdButton* LMDButton3;
    QLineEdit* Edit2;
    LmdButton* LMDButton5;
    ColorPanel* LMDSimplePanel1;
    LmdButton* LMDButton4;
    LmdButton* LMDButton7;
    LmdButton* LMDButton6;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLabel* Label5;
    SpinEdit* SpinEdit1;
    QCheckBox* LMDCheckBox1;
    QCheckBox* LMDCheckBox2;
    SpinEdit* SpinEdit2;
    LmdButton* LMDButton10;

    // The fill: program options and one list item per stored entry.
    void FormCreate();
    // Empties the list and fills it again from the settings file.
    void reload();

    void ListBox1Click();
    void LMDButton3Click();
    void Button6Click();
    void Button7Click();
    void SpinEdit1Change();

    void Button3Click();
    void Button2Click();
    void Button8Click();
    void LMDButton11Click();

    void LMDButton1Click();
    void LMDButton2Click();
    void Button5Click();

    void Button4Click();

signals:
    // An entry was added to the file; the bar shows it at once.
    void entryAdded(const QString& text, const QString& link);

private:
    std::function<QPoint()> barPlace_;
    // What the file and colour dialogs offer when they open again.
    QString lastChosenFile_;
    TColor lastChosenColor_ = 0;
};
