#pragma once

#include <QSpinBox>

// A spin field whose text may be left without a number: it then stands for
// the field's fallback, and shows it once the user leaves the field, rather
// than quietly going back to the number it held before.
class NumberSpinBox : public QSpinBox {
    Q_OBJECT
public:
    NumberSpinBox(int fallback, QWidget* parent);

    // The whole number of the text, or the fallback for any other text.
    int number() const;

protected:
    void fixup(QString& input) const override;

private:
    int fallback_;
};
