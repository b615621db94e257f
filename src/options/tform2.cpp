#include "tform2.h"

#include "entry.h"
#include "file_link.h"
#include "ini_file.h"
#include "selected_index.h"
#include "services.h"
#include "stored_entry.h"

#include <QStyledItemDelegate>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The list's rows keep the fixed height of 13 pixels whatever the font.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(13);
        return size;
    }
};

template <typename Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

LmdButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int width, int height) {
    return place(new LmdButton(caption, false, parent), name, left, top, width, height);
}

// Captions keep their place; where the desktop's font is wider than the one
// the sizes were made for, they grow to the right instead of being cut off.
template <typename Control> Control* fitCaption(Control* control) {
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
    return control;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height) {
    auto* control = place(new QLabel(caption, parent), name, left, top, width, height);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return fitCaption(control);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
    return fitCaption(place(new QCheckBox(caption, parent), name, left, top, width, height));
}

} // namespace

TForm2::TForm2(std::function<QPoint()> barPlace) : barPlace_(std::move(barPlace)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(369, 428);

    // Created in tab order: Qt's focus chain follows the order of creation.
    GroupBox1 = place(new QGroupBox(QStringLiteral("Buttons"), this), "GroupBox1", 8, 8, 353, 289);
    ListBox1 = place(new QListWidget(GroupBox1), "ListBox1", 8, 24, 153, 225);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setItemDelegate(new FixedRowDelegate(ListBox1));
    ListBox1->setUniformItemSizes(true);
    LMDButton1 = button(GroupBox1, "LMDButton1", QStringLiteral("H&och"), 8, 256, 41, 21);
    LMDButton2 = button(GroupBox1, "LMDButton2", QStringLiteral("R&unter"), 48, 256, 41, 21);
    LMDButton8 =
        button(GroupBox1, "LMDButton8", QStringLiteral("&Separator hinzufügen"), 176, 232, 169, 21);
    LMDButton9 = button(GroupBox1, "LMDButton9", QStringLiteral("&Löschen"), 96, 256, 65, 21);
    LMDButton11 =
        button(GroupBox1, "LMDButton11", QStringLiteral("&Neue Spalte"), 176, 256, 169, 21);
    LMDGroupBox1 = place(new QGroupBox(QStringLiteral("Buttoneigenschaften"), GroupBox1),
                         "LMDGroupBox1", 176, 16, 169, 209);

    Label1 = label(LMDGroupBox1, "Label1", QStringLiteral("Text:"), 7, 24, 24, 13);
    Label2 = label(LMDGroupBox1, "Label2", QStringLiteral("Link:"), 8, 68, 23, 13);
    Label4 = label(LMDGroupBox1, "Label4", QStringLiteral("Farbe:"), 8, 108, 30, 13);
    Edit1 = place(new QLineEdit(LMDGroupBox1), "Edit1", 8, 40, 153, 21);
    LMDButton3 = button(LMDGroupBox1, "LMDButton3", QStringLiteral("..."), 136, 84, 25, 21);
    Edit2 = place(new QLineEdit(LMDGroupBox1), "Edit2", 8, 84, 121, 21);
    LMDButton5 = button(LMDGroupBox1, "LMDButton5", QStringLiteral("&Reset"), 112, 124, 49, 21);
    LMDSimplePanel1 = place(new ColorPanel(LMDGroupBox1), "LMDSimplePanel1", 8, 124, 65, 21);
    LMDButton4 = button(LMDGroupBox1, "LMDButton4", QStringLiteral("..."), 80, 124, 25, 21);
    LMDButton7 = button(LMDGroupBox1, "LMDButton7", QStringLiteral("&Hinzufügen"), 8, 180, 153, 21);
    LMDButton6 = button(LMDGroupBox1, "LMDButton6", QStringLiteral("Gewählten Button än&dern"), 8,
                        156, 153, 21);

    GroupBox2 = place(new QGroupBox(QStringLiteral("Programmoptionen"), this), "GroupBox2", 8, 312,
                      353, 81);
    Label3 = label(GroupBox2, "Label3", QStringLiteral("Spaltenbreite:"), 208, 40, 65, 13);
    Label5 = label(GroupBox2, "Label5", QStringLiteral("Buttons pro Spalte:"), 144, 48, 90, 13);
    Label5->setVisible(false);
    SpinEdit1 = place(new SpinEdit(50, GroupBox2), "SpinEdit1", 296, 36, 41, 22);
    // Any whole width from 1 up; a width below 1 would leave the bar's
    // buttons too narrow to click.
    SpinEdit1->setRange(1, INT_MAX);
    SpinEdit1->setValue(50);
    LMDCheckBox1 = checkBox(GroupBox2, "LMDCheckBox1", QStringLiteral("Fenster&position merken"),
                            16, 32, 129, 17);
    LMDCheckBox1->setChecked(true);
    LMDCheckBox2 = checkBox(GroupBox2, "LMDCheckBox2", QStringLiteral("&Buttons im XP-Design"), 16,
                            48, 129, 17);
    SpinEdit2 = place(new SpinEdit(1, GroupBox2), "SpinEdit2", 168, 68, 41, 22);
    SpinEdit2->setRange(1, 150);
    SpinEdit2->setValue(50);
    SpinEdit2->setVisible(false);

    LMDButton10 = button(this, "LMDButton10", QStringLiteral("&Schließen"), 8, 400, 353, 21);
    // Alt+S belongs to the first control that marks S, "&Separator
    // hinzufügen"; two owners would make Alt+S only move the focus.
    LMDButton10->setShortcut(QKeySequence());

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        // Emptying the list, or Ctrl+click, leaves nothing selected; that
        // chooses no entry.
        if (selectedIndex(ListBox1) >= 0)
            ListBox1Click();
    });
    connect(LMDButton1, &QPushButton::clicked, this, &TForm2::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm2::LMDButton2Click);
    connect(LMDButton8, &QPushButton::clicked, this, &TForm2::Button8Click);
    connect(LMDButton9, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(LMDButton11, &QPushButton::clicked, this, &TForm2::LMDButton11Click);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm2::LMDButton3Click);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm2::Button7Click);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm2::Button6Click);
    connect(LMDButton7, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(LMDButton6, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    connect(LMDButton10, &QPushButton::clicked, this, &TForm2::Button4Click);
}

// A spin field that loses the focus while the window goes away settles its
// text and signals a change; the window must no longer take that call.
TForm2::~TForm2() {
    SpinEdit1->disconnect(this);
    SpinEdit2->disconnect(this);
}

void TForm2::FormCreate() {
    platform::reportingErrors(this, [this] {
        int count = 0;
        {
            TIniFile ini(platform::settingsPath());
            count = placedEntryCount(ini.readInteger(keys::Anzahl, 0));
            SpinEdit2->setValue(ini.readInteger(keys::BpS, 50));
            LMDCheckBox1->setChecked(ini.readFlag(keys::Position, true));
            LMDCheckBox2->setChecked(ini.readFlag(keys::XPStyle, true));
            // Loaded like the other options, so that "&Schließen" writes back
            // the stored width and not a constant; a width of 0 or less
            // stands for 50, as the bar reads it.
            const std::int32_t width = ini.readInteger(keys::BBreite, 50);
            SpinEdit1->setValue(width > 0 ? width : 50);
        }
        // One path for the whole fill: forming it asks the system each time.
        const std::string path = platform::settingsPath();
        QStringList items;
        items.reserve(count);
        for (int n = 1; n <= count; ++n) {
            const StoredCaption entry = readCaption(TIniFile(path), n);
            items << (entry.text.isEmpty() && entry.link == SeparatorLink ? QStringLiteral("======")
                                                                          : entry.text);
        }
        ListBox1->addItems(items);
    });
}

void TForm2::reload() {
    ListBox1->clear();
    // A width typed but not yet saved with "&Schließen" survives the reload,
    // as the editing fields do.
    const int width = SpinEdit1->value();
    FormCreate();
    SpinEdit1->setValue(width);
}

void TForm2::ListBox1Click() {
    const int n = selectedIndex(ListBox1) + 1;
    platform::reportingErrors(this, [this, n] {
        // Separators and column breaks carry no colour of their own.
        const StoredEntry entry = readEntry(TIniFile(platform::settingsPath()), n, clNone);
        Edit1->setText(entry.text);
        Edit2->setText(entry.link);
        LMDSimplePanel1->setColor(*entry.color);
    });
}

void TForm2::LMDButton3Click() {
    if (const auto file = platform::services().chooseFile(this, lastChosenFile_)) {
        lastChosenFile_ = *file;
        Edit2->setText(platform::linkToFile(*file));
    }
}

void TForm2::Button6Click() {
    if (const auto color = platform::services().chooseColor(this, lastChosenColor_)) {
        lastChosenColor_ = *color;
        LMDSimplePanel1->setColor(*color);
    }
}

void TForm2::Button7Click() {
    LMDSimplePanel1->setColor(clBtnFace);
}

// Bound to both spin fields; their values are read when the options are saved.
void TForm2::SpinEdit1Change() {}
