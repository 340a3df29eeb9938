/*
 * Keeps three lists of guarded pointers (commands for "normal", commands for editing, editable
 * boxes) and a map of withheld commands; every call that changes them ends in apply(), which sets
 * enabled and read-only states from the mode. Objects destroyed meanwhile turn null in their
 * QPointer and are skipped.
 */
#include "ui/EditState.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
void setCommandEnabled(QObject* command, bool enabled)
{
    // Only actions and widgets can be enabled; any other object is left as it is.
    if (auto* action = qobject_cast<QAction*>(command))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(command))
        widget->setEnabled(enabled);
}

void setEditable(QWidget* editor, bool editable)
{
    // Text and spin boxes go read-only rather than disabled, so their values stay readable and
    // selectable outside editing.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setReadOnly(!editable);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor))
        plain->setReadOnly(!editable);
    else if (auto* text = qobject_cast<QTextEdit*>(editor))
        text->setReadOnly(!editable);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
        spin->setReadOnly(!editable);
    else
        editor->setEnabled(editable); // choices, check boxes, radio buttons
}
} // namespace

EditState::EditState(QObject* parent) : QObject(parent) {}

void EditState::addNormalCommands(const QList<QObject*>& commands)
{
    for (QObject* c : commands)
        m_normal.append(c);
    apply();
}

void EditState::addEditingCommands(const QList<QObject*>& commands)
{
    for (QObject* c : commands)
        m_editing.append(c);
    apply();
}

void EditState::addEditors(const QList<QWidget*>& editors)
{
    for (QWidget* e : editors)
        m_editors.append(e);
    apply();
}

void EditState::setAllowed(QObject* command, bool allowed)
{
    // Keyed by the raw pointer; a command never passed here counts as allowed.
    m_allowed.insert(command, allowed);
    apply();
}

QString EditState::text() const
{
    switch (m_mode) {
    case Mode::Add: return QStringLiteral("add");
    case Mode::Edit: return QStringLiteral("edit");
    case Mode::Normal: break;
    }
    return QStringLiteral("normal");
}

void EditState::setMode(Mode mode)
{
    m_mode = mode;
    // The states are applied before the signal, so listeners see the commands and boxes already
    // switched.
    apply();
    emit modeChanged(mode);
}

void EditState::apply()
{
    const bool editing = isEditing();
    auto allowed = [this](QObject* c) { return m_allowed.value(c, true); };
    // Allowance only narrows: a withheld command stays disabled in every mode, while editors
    // ignore it.
    for (const auto& c : m_normal)
        if (c)
            setCommandEnabled(c, !editing && allowed(c));
    for (const auto& c : m_editing)
        if (c)
            setCommandEnabled(c, editing && allowed(c));
    for (const auto& e : m_editors)
        if (e)
            setEditable(e, editing);
}
