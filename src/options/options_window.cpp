#include "options_window.h"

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

ColorButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int width, int height) {
    return place(new ColorButton(caption, false, parent), name, left, top, width, height);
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

OptionsWindow::OptionsWindow(std::function<QPoint()> barPlace) : barPlace_(std::move(barPlace)) {
    setObjectName(QStringLiteral("optionsWindow"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(369, 428);

    // Created in tab order: Qt's focus chain follows the order of creation.
    entriesGroup = place(new QGroupBox(QStringLiteral("Buttons"), this), "entriesGroup", 8, 8, 353, 289);
    entryList = place(new QListWidget(entriesGroup), "entryList", 8, 24, 153, 225);
    entryList->setSelectionMode(QAbstractItemView::SingleSelection);
    entryList->setItemDelegate(new FixedRowDelegate(entryList));
    entryList->setUniformItemSizes(true);
    moveUpButton = button(entriesGroup, "moveUpButton", QStringLiteral("H&och"), 8, 256, 41, 21);
    moveDownButton = button(entriesGroup, "moveDownButton", QStringLiteral("R&unter"), 48, 256, 41, 21);
    addSeparatorButton =
        button(entriesGroup, "addSeparatorButton", QStringLiteral("&Separator hinzufügen"), 176, 232, 169, 21);
    deleteButton = button(entriesGroup, "deleteButton", QStringLiteral("&Löschen"), 96, 256, 65, 21);
    addColumnBreakButton =
        button(entriesGroup, "addColumnBreakButton", QStringLiteral("&Neue Spalte"), 176, 256, 169, 21);
    entryGroup = place(new QGroupBox(QStringLiteral("Buttoneigenschaften"), entriesGroup),
                         "entryGroup", 176, 16, 169, 209);

    captionLabel = label(entryGroup, "captionLabel", QStringLiteral("Text:"), 7, 24, 24, 13);
    linkLabel = label(entryGroup, "linkLabel", QStringLiteral("Link:"), 8, 68, 23, 13);
    colorLabel = label(entryGroup, "colorLabel", QStringLiteral("Farbe:"), 8, 108, 30, 13);
    captionEdit = place(new QLineEdit(entryGroup), "captionEdit", 8, 40, 153, 21);
    pickFileButton = button(entryGroup, "pickFileButton", QStringLiteral("..."), 136, 84, 25, 21);
    linkEdit = place(new QLineEdit(entryGroup), "linkEdit", 8, 84, 121, 21);
    resetColorButton = button(entryGroup, "resetColorButton", QStringLiteral("&Reset"), 112, 124, 49, 21);
    colorSwatch = place(new ColorSwatch(entryGroup), "colorSwatch", 8, 124, 65, 21);
    pickColorButton = button(entryGroup, "pickColorButton", QStringLiteral("..."), 80, 124, 25, 21);
    addEntryButton = button(entryGroup, "addEntryButton", QStringLiteral("&Hinzufügen"), 8, 180, 153, 21);
    changeEntryButton = button(entryGroup, "changeEntryButton", QStringLiteral("Gewählten Button än&dern"), 8,
                        156, 153, 21);

    programOptionsGroup = place(new QGroupBox(QStringLiteral("Programmoptionen"), this), "programOptionsGroup", 8, 312,
                      353, 81);
    columnWidthLabel = label(programOptionsGroup, "columnWidthLabel", QStringLiteral("Spaltenbreite:"), 208, 40, 65, 13);
    buttonsPerColumnLabel = label(programOptionsGroup, "buttonsPerColumnLabel", QStringLiteral("Buttons pro Spalte:"), 144, 48, 90, 13);
    buttonsPerColumnLabel->setVisible(false);
    columnWidthSpin = place(new NumberSpinBox(50, programOptionsGroup), "columnWidthSpin", 296, 36, 41, 22);
    // Any whole width from 1 up; a width below 1 would leave the bar's
    // buttons too narrow to click.
    columnWidthSpin->setRange(1, INT_MAX);
    columnWidthSpin->setValue(50);
    rememberPlaceCheck = checkBox(programOptionsGroup, "rememberPlaceCheck", QStringLiteral("Fenster&position merken"),
                            16, 32, 129, 17);
    rememberPlaceCheck->setChecked(true);
    xpLookCheck = checkBox(programOptionsGroup, "xpLookCheck", QStringLiteral("&Buttons im XP-Design"), 16,
                            48, 129, 17);
    buttonsPerColumnSpin = place(new NumberSpinBox(1, programOptionsGroup), "buttonsPerColumnSpin", 168, 68, 41, 22);
    buttonsPerColumnSpin->setRange(1, 150);
    buttonsPerColumnSpin->setValue(50);
    buttonsPerColumnSpin->setVisible(false);

    saveAndRestartButton = button(this, "saveAndRestartButton", QStringLiteral("&Schließen"), 8, 400, 353, 21);
    // Alt+S belongs to the first control that marks S, "&Separator
    // hinzufügen"; two owners would make Alt+S only move the focus.
    saveAndRestartButton->setShortcut(QKeySequence());

    connect(entryList, &QListWidget::itemSelectionChanged, this, [this] {
        // Emptying the list, or Ctrl+click, leaves nothing selected; that
        // chooses no entry.
        if (selectedIndex(entryList) >= 0)
            showSelectedEntry();
    });
    connect(moveUpButton, &QPushButton::clicked, this, &OptionsWindow::moveSelectedUp);
    connect(moveDownButton, &QPushButton::clicked, this, &OptionsWindow::moveSelectedDown);
    connect(addSeparatorButton, &QPushButton::clicked, this, &OptionsWindow::addSeparator);
    connect(deleteButton, &QPushButton::clicked, this, &OptionsWindow::deleteSelectedEntry);
    connect(addColumnBreakButton, &QPushButton::clicked, this, &OptionsWindow::addColumnBreak);
    connect(pickFileButton, &QPushButton::clicked, this, &OptionsWindow::pickFile);
    connect(resetColorButton, &QPushButton::clicked, this, &OptionsWindow::resetColor);
    connect(pickColorButton, &QPushButton::clicked, this, &OptionsWindow::pickColor);
    connect(addEntryButton, &QPushButton::clicked, this, &OptionsWindow::addEntry);
    connect(changeEntryButton, &QPushButton::clicked, this, &OptionsWindow::changeSelectedEntry);
    connect(columnWidthSpin, &QSpinBox::valueChanged, this, &OptionsWindow::SpinEdit1Change);
    connect(buttonsPerColumnSpin, &QSpinBox::valueChanged, this, &OptionsWindow::SpinEdit1Change);
    connect(saveAndRestartButton, &QPushButton::clicked, this, &OptionsWindow::saveAndRestart);
}

// A spin field that loses the focus while the window goes away settles its
// text and signals a change; the window must no longer take that call.
OptionsWindow::~OptionsWindow() {
    columnWidthSpin->disconnect(this);
    buttonsPerColumnSpin->disconnect(this);
}

void OptionsWindow::load() {
    platform::reportingErrors(this, [this] {
        int count = 0;
        {
            IniFile ini(platform::settingsPath());
            count = placedEntryCount(ini.readInteger(keys::entryCount, 0));
            buttonsPerColumnSpin->setValue(ini.readInteger(keys::buttonsPerColumn, 50));
            rememberPlaceCheck->setChecked(ini.readFlag(keys::rememberPlace, true));
            xpLookCheck->setChecked(ini.readFlag(keys::xpLook, true));
            // Loaded like the other options, so that "&Schließen" writes back
            // the stored width and not a constant; a width of 0 or less
            // stands for 50, as the bar reads it.
            const std::int32_t width = ini.readInteger(keys::columnWidth, 50);
            columnWidthSpin->setValue(width > 0 ? width : 50);
        }
        // One path for the whole fill: forming it asks the system each time.
        const std::string path = platform::settingsPath();
        QStringList items;
        items.reserve(count);
        for (int n = 1; n <= count; ++n) {
            const StoredCaption entry = readCaption(IniFile(path), n);
            items << (entry.text.isEmpty() && entry.link == SeparatorLink ? QStringLiteral("======")
                                                                          : entry.text);
        }
        entryList->addItems(items);
    });
}

void OptionsWindow::reload() {
    entryList->clear();
    // A width typed but not yet saved with "&Schließen" survives the reload,
    // as the editing fields do.
    const int width = columnWidthSpin->value();
    load();
    columnWidthSpin->setValue(width);
}

void OptionsWindow::showSelectedEntry() {
    const int n = selectedIndex(entryList) + 1;
    platform::reportingErrors(this, [this, n] {
        // Separators and column breaks carry no colour of their own.
        const StoredEntry entry = readEntry(IniFile(platform::settingsPath()), n, noColor);
        captionEdit->setText(entry.text);
        linkEdit->setText(entry.link);
        colorSwatch->setColor(*entry.color);
    });
}

void OptionsWindow::pickFile() {
    if (const auto file = platform::services().chooseFile(this, lastChosenFile_)) {
        lastChosenFile_ = *file;
        linkEdit->setText(platform::linkToFile(*file));
    }
}

void OptionsWindow::pickColor() {
    if (const auto color = platform::services().chooseColor(this, lastChosenColor_)) {
        lastChosenColor_ = *color;
        colorSwatch->setColor(*color);
    }
}

void OptionsWindow::resetColor() {
    colorSwatch->setColor(buttonFaceColor);
}

// Bound to both spin fields; their values are read when the options are saved.
void OptionsWindow::SpinEdit1Change() {}
