#include "ui/NumberBox.h"
#include "common/StrictNumber.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>
#include <cmath>

namespace {
// Refuses the keystroke that would make a number larger than the program
// carries; any other text is left for the save's own check and message.
class SizeLimit : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const auto value = ParseStrictNumber(input);
        return value && std::fabs(*value) > MaxTypedNumber ? Invalid : Acceptable;
    }
};
} // namespace

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    setValidator(new SizeLimit(this));
    setToolTip(NumberTooLargeMessage);
}

std::optional<double> NumberBox::value() const { return ParseTypedNumber(text()); }

void NumberBox::setValue(double number)
{
    // The same value again is left alone: laying the text out costs more.
    const QString shown = QString::number(number, 'g', 15);
    if (text() != shown)
        setText(shown);
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    m_selectOnPress = event->reason() == Qt::MouseFocusReason;
}

void NumberBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (m_selectOnPress) {
        m_selectOnPress = false;
        selectAll();
    }
}
