#include "separator_panel.h"

#include "qt_colors.h"

#include <QApplication>
#include <QPainter>

SeparatorPanel::SeparatorPanel(const QString& caption, StoredColor color, QWidget* bar)
    : QLabel(caption, bar), color_(toQColor(color, QApplication::palette(this))) {
    // To assistive tools it says that it is a separator, and is called so
    // when it has no caption.
    setAccessibleDescription(QStringLiteral("Separator"));
    if (caption.isEmpty())
        setAccessibleName(QStringLiteral("Separator"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void SeparatorPanel::paintEvent(QPaintEvent* event) {
    // The panel is filled here and not by Qt: Qt keeps the controls it fills
    // out of the region that it paints the others in, one more piece of the
    // region for every such separator, and a long bar's paint would grow
    // with their square.
    if (color_)
        QPainter(this).fillRect(rect(), *color_);
    QLabel::paintEvent(event);
}
