#include "ui/NumberBox.h"
#include "common/StrictNumber.h"

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
}

std::optional<double> NumberBox::value() const { return ParseStrictNumber(text()); }

void NumberBox::setValue(double number)
{
    // The same value again is left alone: laying the text out costs more.
    const QString shown = QString::number(number, 'g', 15);
    if (text() != shown)
        setText(shown);
}
