#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// The edit state every editing screen keeps: "normal", "add" or "edit".
// While not "normal" only the save and cancel commands are enabled and the
// data boxes are editable; in "normal" the other commands are enabled and
// the boxes read-only. A command may also be withheld for good (an access
// level that may not edit), whatever the state.
class EditState : public QObject {
    Q_OBJECT
public:
    enum class Mode { Normal, Add, Edit };

    explicit EditState(QObject* parent = nullptr);

    // Commands enabled only in "normal" (add, edit, delete, close, navigate, ...).
    void addNormalCommands(const QList<QObject*>& commands);
    // Commands enabled only while adding or editing (save, cancel).
    void addEditingCommands(const QList<QObject*>& commands);
    // Boxes that are editable only while adding or editing.
    void addEditors(const QList<QWidget*>& editors);
    // Withholds (or gives back) a command regardless of the state.
    void setAllowed(QObject* command, bool allowed);

    Mode mode() const { return m_mode; }
    QString text() const;
    bool isEditing() const { return m_mode != Mode::Normal; }
    void setMode(Mode mode);
    // Re-applies enable and read-only states (after commands were added).
    void apply();

signals:
    void modeChanged(EditState::Mode mode);

private:
    Mode m_mode = Mode::Normal;
    QList<QPointer<QObject>> m_normal;
    QList<QPointer<QObject>> m_editing;
    QList<QPointer<QWidget>> m_editors;
    QHash<QObject*, bool> m_allowed;
};
