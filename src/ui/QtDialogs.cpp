#include "ui/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
QWidget* parentWindow() { return QApplication::activeWindow(); }

bool askText(const QString& caption, const QString& prompt, QString& value, QLineEdit::EchoMode echo)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(parentWindow(), caption, prompt, echo, value, &ok);
    if (ok)
        value = typed;
    return ok;
}
} // namespace

void QtDialogService::info(const QString& text)
{
    QMessageBox::information(parentWindow(), QApplication::applicationDisplayName(), text);
}

bool QtDialogService::question(const QString& text)
{
    return QMessageBox::question(parentWindow(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool QtDialogService::input(const QString& caption, const QString& prompt, QString& value)
{
    return askText(caption, prompt, value, QLineEdit::Normal);
}

bool QtDialogService::password(const QString& caption, const QString& prompt, QString& value)
{
    return askText(caption, prompt, value, QLineEdit::Password);
}
