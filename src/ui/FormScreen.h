#pragma once
#include "ui/EditState.h"

#include <QHash>
#include <QString>

#include <functional>

class QAction;
class QLayout;
class QToolBar;
class QWidget;

// Pieces of the document screens that show a header form over a lines
// panel (the job screen, the purchase screen).
namespace formscreen {

// Adds a tool bar command whose object name is its caption, running `run`,
// and keeps it in `commands` under its caption.
QAction* AddCommand(QToolBar* toolbar, QHash<QString, QAction*>& commands, const QString& caption, QObject* receiver,
                    std::function<void()> run);

// Lays out `screen`: the tool bar over the form, the body (taking the spare
// height) and the totals row, which scroll under the tool bar on screens
// shorter than the form.
void LayOutScrolling(QWidget* screen, QWidget* toolbar, QWidget* form, QWidget* body, QLayout* totals);

// The unsaved work of such a screen: the header while `state` edits, and a
// part typed in the lines panel's open entry. `Lines` offers isEntryOpen(),
// hasTypedLine(), saveLine() (false when not stored) and closeEntry().
template <class Lines>
bool HasUnsavedEdit(const EditState& state, const Lines& lines)
{
    return state.isEditing() || lines.hasTypedLine();
}

// Saves a typed line (closing the entry) and then the header; false when
// either stays unsaved.
template <class Lines>
bool SaveUnsavedEdit(const EditState& state, Lines& lines, const std::function<void()>& saveHeader)
{
    if (lines.isEntryOpen()) {
        if (lines.hasTypedLine() && !lines.saveLine())
            return false;
        lines.closeEntry();
    }
    if (state.isEditing())
        saveHeader();
    return !state.isEditing();
}

// Closes the line entry and cancels the header's add or edit.
template <class Lines>
void DiscardUnsavedEdit(const EditState& state, Lines& lines, const std::function<void()>& cancelHeader)
{
    if (lines.isEntryOpen())
        lines.closeEntry();
    if (state.isEditing())
        cancelHeader();
}

} // namespace formscreen
