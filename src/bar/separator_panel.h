#pragma once

#include "colors.h"

#include <QColor>
#include <QLabel>

#include <optional>

// A separator of the bar: its caption in bold, centred on a panel of its
// colour, or on the bar itself when it has none.
class SeparatorPanel : public QLabel {
public:
    SeparatorPanel(const QString& caption, StoredColor color, QWidget* bar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> color_;
};
