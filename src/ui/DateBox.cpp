#include "ui/DateBox.h"

namespace {
// '9' takes a digit or a blank, so a half-typed or empty box keeps its shape.
const QString DateMask = QStringLiteral("99/99/9999; ");
const QString TimeMask = QStringLiteral("99:99; ");

QString fitted(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}
} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(DateMask);
}

QString DateBox::dateText() const { return fitted(displayText(), 10); }

void DateBox::setDateText(const QString& text)
{
    // The mask takes the characters in order; an empty or blank value clears
    // it. The same date again is left alone: a masked box lays its text out anew.
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("/  /")) {
        if (!isBlank())
            clear();
    } else if (text != dateText()) {
        setText(text);
    }
}

bool DateBox::isBlank() const { return dateText() == QLatin1String("  /  /    "); }

TimeBox::TimeBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(TimeMask);
}

QString TimeBox::timeText() const { return fitted(displayText(), 5); }

void TimeBox::setTimeText(const QString& text)
{
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String(":")) {
        if (timeText() != QLatin1String("  :  "))
            clear();
    } else if (text != timeText()) {
        setText(text);
    }
}
