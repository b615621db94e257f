#include "bar/separator_panel.h"

#include "controls/control_image.h"
#include "platform/qt_colors.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

SeparatorPanel::SeparatorPanel(const QString& caption, StoredColor color, const QString& spokenName,
                               QWidget* bar)
    : QLabel(caption, bar), color_(platform::toQColor(color, QApplication::palette(this))) {
    // Without a caption it is called by what it is.
    setAccessibleDescription(spokenName);
    if (caption.isEmpty())
        setAccessibleName(spokenName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

// The panel is filled here and not by Qt: Qt keeps the controls it fills
// out of the region that it paints the others in, one more piece of the
// region for every such separator, and a long bar's paint would grow with
// their square.
void SeparatorPanel::paintEvent(QPaintEvent* event) {
    if (!drawsOnWholePixels(*this)) {
        if (color_)
            QPainter(this).fillRect(rect(), *color_);
        QLabel::paintEvent(event);
        return;
    }
    QImage& image = controlImage(*this);
    image.fill(color_.value_or(Qt::transparent));
    {
        QPainter painter(&image);
        painter.setFont(font());
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), text(), foregroundRole());
    }
    QPainter(this).drawImage(QPointF(0, 0), image);
}
