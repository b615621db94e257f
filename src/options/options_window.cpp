#include "options/options_window.h"

#include "controls/look_button.h"
#include "controls/tool_window.h"
#include "controls/window_role.h"
#include "options/color_swatch.h"
#include "options/entry_list.h"
#include "options/link_edit.h"
#include "options/number_spin_box.h"
#include "options/selected_index.h"
#include "platform/file_link.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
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

// The widest column the field offers: wider than any screen, yet far below
// the widths in the millions that a window system no longer serves. A width
// below 1 would leave the bar's buttons too narrow to click. The bar holds
// any width to the screen in any case.
constexpr int MaxColumnWidth = 10000;

// Gives a new control its object name and its geometry in its parent.
template <typename Control>
Control* setUp(Control* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

LookButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                   int width, int height) {
    return setUp(new LookButton(caption, ButtonLook::Classic, parent), name, left, top, width,
                 height);
}

// Captions keep their place; where the desktop's font is wider than the one
// the sizes were made for, they grow to the right instead of being cut off.
template <typename Control> Control* fitCaption(Control* control) {
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
    return control;
}

// A number field shows its largest number whole beside its arrows. Where
// that needs more room than the given width, it grows to the left, keeping
// its right edge clear of the group's frame, and its label gives way to
// the left where the field would reach it.
void fitLargestNumber(NumberSpinBox* field, QLabel* label) {
    const int width = std::max(field->width(), field->sizeHint().width());
    field->setGeometry(field->geometry().right() + 1 - width, field->y(), width, field->height());
    constexpr int gap = 6;
    const int overlap = label->geometry().right() + 1 + gap - field->x();
    if (overlap > 0)
        label->move(label->x() - overlap, label->y());
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width, int height) {
    auto* control = setUp(new QLabel(caption, parent), name, left, top, width, height);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return fitCaption(control);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
    return fitCaption(setUp(new QCheckBox(caption, parent), name, left, top, width, height));
}

// A field for a caption or a link takes a text of any length; the file
// decides what it can keep.
template <typename Field> Field* withoutLengthLimit(Field* field) {
    field->setMaxLength(INT_MAX);
    return field;
}

// Every kind looks alike in the list; to assistive tools the names of the
// kinds that have one say what kind of entry it is ("Separator: Büro"; one
// without a caption is called by the kind alone), and their descriptions say
// the kind. The others are described by their link, which tells apart
// entries of the same caption and names one without any.
void describeEntry(QListWidgetItem& item, const StoredCaption& entry) {
    const QString& kindName = entry.kind->spokenName;
    if (kindName.isEmpty()) {
        item.setData(Qt::AccessibleDescriptionRole, entry.link);
        return;
    }
    item.setData(Qt::AccessibleTextRole, entry.text.isEmpty()
                                             ? kindName
                                             : QStringLiteral("%1: %2").arg(kindName, entry.text));
    item.setData(Qt::AccessibleDescriptionRole, kindName);
}

} // namespace

OptionsWindow::OptionsWindow(EntryStore& store, std::function<QPoint()> barPosition)
    : store_(store), barPosition_(std::move(barPosition)) {
    // Before anything about the window can reach a screen reader, which
    // would fix its description.
    describePlainWindowsAsWindows();
    setObjectName(QStringLiteral("optionsWindow"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowFlags(toolWindowFlags);
    setFixedSize(369, 428);

    createControls();
    connectControls();
}

void OptionsWindow::createControls() {
    // Created in tab order: Qt's focus chain follows the order of creation.
    entriesGroup_ =
        setUp(new QGroupBox(QStringLiteral("Buttons"), this), "entriesGroup", 8, 8, 353, 289);
    entryList_ = setUp(new EntryList(entriesGroup_), "entryList", 8, 24, 153, 225);
    entryList_->setAccessibleName(entriesGroup_->title());
    entryList_->setSelectionMode(QAbstractItemView::SingleSelection);
    entryList_->setItemDelegate(new FixedRowDelegate(entryList_));
    entryList_->setUniformItemSizes(true);
    moveUpButton_ = button(entriesGroup_, "moveUpButton", QStringLiteral("H&och"), 8, 256, 41, 21);
    moveDownButton_ =
        button(entriesGroup_, "moveDownButton", QStringLiteral("R&unter"), 48, 256, 41, 21);
    addSeparatorButton_ = button(entriesGroup_, "addSeparatorButton",
                                 QStringLiteral("&Separator hinzufügen"), 176, 232, 169, 21);
    deleteButton_ =
        button(entriesGroup_, "deleteButton", QStringLiteral("&Löschen"), 96, 256, 65, 21);
    addColumnBreakButton_ = button(entriesGroup_, "addColumnBreakButton",
                                   QStringLiteral("&Neue Spalte"), 176, 256, 169, 21);
    entryGroup_ = setUp(new QGroupBox(QStringLiteral("Buttoneigenschaften"), entriesGroup_),
                        "entryGroup", 176, 16, 169, 209);
    // Qt would call a group inside a group by the outer one's title.
    entryGroup_->setAccessibleName(entryGroup_->title());

    captionLabel_ = label(entryGroup_, "captionLabel", QStringLiteral("Text:"), 7, 24, 24, 13);
    linkLabel_ = label(entryGroup_, "linkLabel", QStringLiteral("Link:"), 8, 68, 23, 13);
    colorLabel_ = label(entryGroup_, "colorLabel", QStringLiteral("Farbe:"), 8, 108, 30, 13);
    captionEdit_ =
        withoutLengthLimit(setUp(new QLineEdit(entryGroup_), "captionEdit", 8, 40, 153, 21));
    pickFileButton_ = button(entryGroup_, "pickFileButton", QStringLiteral("..."), 136, 84, 25, 21);
    pickFileButton_->setAccessibleName(QStringLiteral("Dateiauswahl öffnen"));
    linkEdit_ = withoutLengthLimit(setUp(new LinkEdit(entryGroup_), "linkEdit", 8, 84, 121, 21));
    resetColorButton_ =
        button(entryGroup_, "resetColorButton", QStringLiteral("&Reset"), 112, 124, 49, 21);
    colorSwatch_ = setUp(new ColorSwatch(entryGroup_), "colorSwatch", 8, 124, 65, 21);
    pickColorButton_ =
        button(entryGroup_, "pickColorButton", QStringLiteral("..."), 80, 124, 25, 21);
    pickColorButton_->setAccessibleName(QStringLiteral("Farbauswahl öffnen"));
    describeColorButton();
    // The labels name their fields to assistive tools.
    captionLabel_->setBuddy(captionEdit_);
    linkLabel_->setBuddy(linkEdit_);
    colorLabel_->setBuddy(colorSwatch_);
    addEntryButton_ =
        button(entryGroup_, "addEntryButton", QStringLiteral("&Hinzufügen"), 8, 180, 153, 21);
    changeEntryButton_ = button(entryGroup_, "changeEntryButton",
                                QStringLiteral("Gewählten Button än&dern"), 8, 156, 153, 21);

    programOptionsGroup_ = setUp(new QGroupBox(QStringLiteral("Programmoptionen"), this),
                                 "programOptionsGroup", 8, 312, 353, 81);
    columnWidthLabel_ = label(programOptionsGroup_, "columnWidthLabel",
                              QStringLiteral("Spaltenbreite:"), 208, 40, 65, 13);
    buttonsPerColumnLabel_ = label(programOptionsGroup_, "buttonsPerColumnLabel",
                                   QStringLiteral("Buttons pro Spalte:"), 144, 48, 90, 13);
    buttonsPerColumnLabel_->setVisible(false);
    columnWidthSpin_ =
        setUp(new NumberSpinBox(50, programOptionsGroup_), "columnWidthSpin", 296, 36, 41, 22);
    columnWidthSpin_->setRange(1, MaxColumnWidth);
    columnWidthSpin_->setValue(50);
    fitLargestNumber(columnWidthSpin_, columnWidthLabel_);
    rememberPositionCheck_ = checkBox(programOptionsGroup_, "rememberPositionCheck",
                                      QStringLiteral("Fenster&position merken"), 16, 32, 129, 17);
    rememberPositionCheck_->setChecked(true);
    xpLookCheck_ = checkBox(programOptionsGroup_, "xpLookCheck",
                            QStringLiteral("&Buttons im XP-Design"), 16, 48, 129, 17);
    buttonsPerColumnSpin_ =
        setUp(new NumberSpinBox(1, programOptionsGroup_), "buttonsPerColumnSpin", 168, 68, 41, 22);
    buttonsPerColumnSpin_->setRange(1, 150);
    buttonsPerColumnSpin_->setValue(50);
    fitLargestNumber(buttonsPerColumnSpin_, buttonsPerColumnLabel_);
    buttonsPerColumnSpin_->setVisible(false);
    columnWidthLabel_->setBuddy(columnWidthSpin_);
    buttonsPerColumnLabel_->setBuddy(buttonsPerColumnSpin_);

    // "&Separator hinzufügen" marks S as well: Alt+S then only moves the
    // focus between the two, and Enter or Space presses the focused one.
    saveAndRestartButton_ =
        button(this, "saveAndRestartButton", QStringLiteral("&Schließen"), 8, 400, 353, 21);
}

void OptionsWindow::connectControls() {
    connect(entryList_, &QListWidget::itemSelectionChanged, this, [this] {
        // Emptying the list, or Ctrl+click, leaves nothing selected; that
        // chooses no entry.
        if (selectedEntry() > 0)
            showSelectedEntry();
    });
    connect(moveUpButton_, &QPushButton::clicked, this, &OptionsWindow::moveSelectedUp);
    connect(moveDownButton_, &QPushButton::clicked, this, &OptionsWindow::moveSelectedDown);
    connect(addSeparatorButton_, &QPushButton::clicked, this, &OptionsWindow::addSeparator);
    connect(deleteButton_, &QPushButton::clicked, this, &OptionsWindow::deleteSelectedEntry);
    connect(addColumnBreakButton_, &QPushButton::clicked, this, &OptionsWindow::addColumnBreak);
    connect(pickFileButton_, &QPushButton::clicked, this, &OptionsWindow::pickFile);
    connect(linkEdit_, &LinkEdit::itemDropped, this, &OptionsWindow::takeDroppedItem);
    connect(resetColorButton_, &QPushButton::clicked, this, &OptionsWindow::resetColor);
    connect(pickColorButton_, &QPushButton::clicked, this, &OptionsWindow::pickColor);
    connect(colorSwatch_, &ColorSwatch::colorRequested, this, &OptionsWindow::pickColor);
    connect(colorSwatch_, &ColorSwatch::colorChanged, this, &OptionsWindow::describeColorButton);
    connect(addEntryButton_, &QPushButton::clicked, this, &OptionsWindow::addEntry);
    connect(changeEntryButton_, &QPushButton::clicked, this, &OptionsWindow::changeSelectedEntry);
    connect(saveAndRestartButton_, &QPushButton::clicked, this, &OptionsWindow::saveAndRestart);
}

void OptionsWindow::load() {
    platform::reportingErrors(this, [this] {
        const ProgramOptions options = store_.programOptions();
        buttonsPerColumnSpin_->setValue(options.buttonsPerColumn);
        rememberPositionCheck_->setChecked(options.rememberPosition);
        xpLookCheck_->setChecked(options.xpLook);
        // Loaded like the other options, so that "&Schließen" writes back
        // the stored width and not a constant.
        columnWidthSpin_->setValue(options.columnWidth);
        fillList();
    });
}

void OptionsWindow::fillList() {
    for (const StoredCaption& entry : store_.captions()) {
        auto* item = new QListWidgetItem(
            entry.text.isEmpty() ? entry.kind->emptyCaption : entry.text, entryList_);
        describeEntry(*item, entry);
    }
}

bool OptionsWindow::remembersPosition() const {
    return rememberPositionCheck_->isChecked();
}

void OptionsWindow::reload(int keyboardAt) {
    entryList_->clear();
    // A width typed but not yet saved with "&Schließen" survives the reload,
    // as the editing fields do.
    const int width = columnWidthSpin_->value();
    load();
    columnWidthSpin_->setValue(width);
    entryList_->setKeyboardRow(std::min(keyboardAt, entryList_->count()) - 1);
}

int OptionsWindow::keyboardEntry() const {
    return entryList_->currentRow() + 1;
}

void OptionsWindow::refreshList() {
    const int selected = selectedEntry();
    const int keyboardAt = keyboardEntry();
    entryList_->clear();
    platform::reportingErrors(this, [this] { fillList(); });
    entryList_->setKeyboardRow(keyboardAt - 1);
    if (selected > 0)
        selectEntry(selected);
}

void OptionsWindow::showSelectedEntry() {
    const int n = selectedEntry();
    platform::reportingErrors(this, [this, n] {
        const StoredEntry entry = store_.entry(n);
        captionEdit_->setText(entry.text);
        linkEdit_->setText(entry.link);
        colorSwatch_->setColor(*entry.color);
    });
}

void OptionsWindow::pickFile() {
    if (const auto file = platform::services().chooseFile(this, lastChosenFile_)) {
        lastChosenFile_ = *file;
        linkEdit_->setText(platform::linkToFile(*file));
    }
}

// Nothing is written: the user adds or changes the entry as after typing.
void OptionsWindow::takeDroppedItem(const QString& caption, const QString& link) {
    linkEdit_->setText(link);
    if (captionEdit_->text().isEmpty())
        captionEdit_->setText(caption);
}

void OptionsWindow::pickColor() {
    if (const auto color = platform::services().chooseColor(this, lastChosenColor_)) {
        lastChosenColor_ = *color;
        colorSwatch_->setColor(*color);
    }
}

// The button that opens the colour dialog says the colour it starts from.
void OptionsWindow::describeColorButton() {
    pickColorButton_->setAccessibleDescription(colorSwatch_->accessibleName());
}

void OptionsWindow::resetColor() {
    colorSwatch_->setColor(buttonFaceColor);
}

int OptionsWindow::selectedEntry() const {
    return selectedIndex(entryList_) + 1;
}

// Selects an entry as the program's own step, so the list-click handling
// does not run and the editing fields keep what they show.
void OptionsWindow::selectEntry(int number) {
    const QSignalBlocker quiet(entryList_);
    entryList_->setCurrentRow(number - 1);
}

void OptionsWindow::clearFields() {
    captionEdit_->clear();
    linkEdit_->clear();
}
