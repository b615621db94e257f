/*
 * Builds the whole dialog in its constructor: an icon beside a column of selectable text lines,
 * and below them an OK button that accepts, and so closes, the dialog.
 */
#include "bar/about_box.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The label starts without a parent; the dialog becomes its owner when the constructor hangs the
// nested layouts on it.
QLabel* addLine(QVBoxLayout* lines, const QString& name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines->addWidget(label);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("Über das Programm"));

    auto* icon = new QLabel;
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    QLabel* name = addLine(lines, QStringLiteral("appName"), QStringLiteral("Velmora-Suite"));
    // The change is made on a copy of the label's font, so a 10-point default gives 20 points here
    // while the other lines keep theirs.
    QFont large = name->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    name->setFont(large);
    addLine(lines, QStringLiteral("version"), QStringLiteral("V1"));
    QLabel* description = addLine(
        lines, QStringLiteral("description"),
        QStringLiteral("Dieses Programm stellt eine Leiste mit ShortCuts auf dem Desktop zur "
                       "Verfügung. Dabei nimmt die Leiste weit weniger Platz weg als die Icons "
                       "der Programme. Außerdem bleibt die Leiste immer im Vordergrund und kann "
                       "so stets leicht und komfortabel genutzt werden."));
    // Wrapped text can be laid out at many widths; the minimum keeps this paragraph from turning
    // narrow and tall.
    description->setWordWrap(true);
    description->setMinimumWidth(320);
    addLine(lines, QStringLiteral("author"), QStringLiteral("Lanyx-Entwicklerteam"));
    addLine(lines, QStringLiteral("web"), QStringLiteral("https://lanyx.example.org"));
    addLine(lines, QStringLiteral("mail"), QStringLiteral("lanyx@example.org"));

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addLayout(lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog keeps to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
