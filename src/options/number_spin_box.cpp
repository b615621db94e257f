/*
 * Parses the field's text as decimal, using the fallback where that fails.
 */
#include "options/number_spin_box.h"

NumberSpinBox::NumberSpinBox(int fallback, QWidget* parent)
    : QSpinBox(parent), fallback_(fallback) {}

int NumberSpinBox::number() const {
    bool whole = false;
    // A failed toInt gives 0, so the flag decides, not the value.
    const int value = cleanText().toInt(&whole, 10);
    return whole ? value : fallback_;
}

void NumberSpinBox::fixup(QString& input) const {
    bool whole = false;
    input.trimmed().toInt(&whole, 10);
    if (!whole)
        input = QString::number(fallback_);
}
