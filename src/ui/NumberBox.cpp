#include "NumberBox.h"
#include "StrictNumber.h"

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
}

std::optional<double> NumberBox::value() const { return ParseStrictNumber(text()); }

void NumberBox::setValue(double number) { setText(QString::number(number, 'g', 15)); }
