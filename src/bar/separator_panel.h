#pragma once

#include "settings/colors.h"

#include <QColor>
#include <QLabel>

#include <optional>

// A separator of the bar: its caption in bold, centred on a panel of its
// colour, or on the bar itself when it has none.
class SeparatorPanel : public QLabel {
public:
    // spokenName says to assistive tools what the panel is.
    SeparatorPanel(const QString& caption, StoredColor color, const QString& spokenName,
                   QWidget* bar);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> color_;
};
