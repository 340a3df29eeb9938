/*
 * Builds a named QLineEdit, parented to the given widget, with a length limit and a read-only
 * setting.
 */
#include "ui/TextBox.h"

#include <QLineEdit>

QLineEdit* MakeTextBox(QWidget* parent, const char* name, int maxLength, bool readOnly)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    b->setMaxLength(maxLength);
    b->setReadOnly(readOnly);
    return b;
}
