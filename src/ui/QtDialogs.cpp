/*
 * Implements the dialog service with modal Qt boxes, each run by exec() over the window active
 * when it is called, so every method returns only after the box closes. Message boxes go through
 * ask, which relabels the standard buttons in Thai, sets the button Enter presses and lets Esc
 * mean Cancel where there is one; text prompts go through askText; saving asks for a path with a
 * QFileDialog. The methods that take a value by reference change it only when the clerk accepts.
 */
#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// With no active window the boxes have no parent and open as their own top-level windows.
QWidget* parentWindow() { return QApplication::activeWindow(); }

// The clerk reads Thai: the buttons say so whatever Qt's own texts are.
const QString OkText = QStringLiteral("ตกลง");
const QString CancelText = QStringLiteral("ยกเลิก");

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton preferred)
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, parentWindow());
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {{QMessageBox::Ok, OkText},
                                                                        {QMessageBox::Cancel, CancelText},
                                                                        {QMessageBox::Yes, QStringLiteral("ใช่")},
                                                                        {QMessageBox::No, QStringLiteral("ไม่ใช่")}};
    // Only buttons the box holds are relabelled; button() gives null for the others and they are
    // skipped.
    for (const auto& [which, caption] : captions)
        if (QAbstractButton* button = box.button(which))
            button->setText(caption);
    // The preferred button is the one Enter presses.
    box.setDefaultButton(preferred);
    // Esc and the title bar's close button then give Cancel.
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // exec() returns the pressed standard button's value.
    return QMessageBox::StandardButton(box.exec());
}

bool askText(const QString& caption, const QString& prompt, QString& value, QLineEdit::EchoMode echo)
{
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(echo);
    // The caller's value is shown first and replaced only on OK; Cancel leaves it as it was.
    dialog.setTextValue(value);
    dialog.setOkButtonText(OkText);
    dialog.setCancelButtonText(CancelText);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
} // namespace

void QtDialogService::info(const QString& text)
{
    ask(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogService::question(const QString& text)
{
    // No is the default, so a stray Enter never confirms.
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

DialogService::Answer QtDialogService::questionOrCancel(const QString& text)
{
    // Closing the box with its close button or Esc goes back, as Cancel does.
    switch (ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, Esc, the close button and any other result all come here.
    default:
        return Answer::Cancel;
    }
}

bool QtDialogService::input(const QString& caption, const QString& prompt, QString& value)
{
    return askText(caption, prompt, value, QLineEdit::Normal);
}

bool QtDialogService::password(const QString& caption, const QString& prompt, QString& value)
{
    return askText(caption, prompt, value, QLineEdit::Password);
}

bool QtDialogService::saveFile(const QString& caption, const QString& filter, QString& path)
{
    // The given path is both the starting place and, through selectFile, the proposed name.
    QFileDialog dialog(parentWindow(), caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(path);
    // An accepted dialog with no file counts as cancelled and leaves `path` unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().first();
    return true;
}
