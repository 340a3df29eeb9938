#include "ui/DateBox.h"
#include "common/Dialogs.h"

#include <QKeyEvent>

namespace {
// '9' takes a digit or a blank, so a half-typed or empty box keeps its shape.
const QString DateMask = QStringLiteral("99/99/9999; ");
const QString TimeMask = QStringLiteral("99:99; ");

QString fitted(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// "15/1 /2567" as typed (the mask lets "/" skip a blank) becomes
// "15/01/2567": a day or month of one digit gets its leading zero. Anything
// else is left as typed, for the date check to refuse.
QString padded(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return text;
    for (int i = 0; i < 2; ++i) {
        const QString digits = parts[i].trimmed();
        if (digits.size() == 1 && digits[0].isDigit())
            parts[i] = QLatin1Char('0') + digits;
    }
    return parts.join(QLatin1Char('/'));
}
} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(DateMask);
}

void DateBox::showAsStored()
{
    if (dateText() != fitted(displayText(), 10))
        setText(dateText());
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Before Enter is handled: a padded date is complete, so the box accepts it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        showAsStored();
    QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    showAsStored();
    QLineEdit::focusOutEvent(event);
}

QString DateBox::dateText() const { return padded(fitted(displayText(), 10)); }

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

QString DateBox::NamedMessage(const QString& message, const QString& caption)
{
    if (caption.trimmed().isEmpty())
        return message;
    return message + QStringLiteral("\nที่ช่อง \"%1\"").arg(caption.trimmed());
}

void DateBox::refuse(const QString& message)
{
    Dialogs().info(NamedMessage(message, m_caption));
    setFocus(Qt::OtherFocusReason);
    selectAll();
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
