/*
 * Handles the Enter key for keyboard work. A filter object built for each ChainEnter list moves
 * the focus forward through that list. A single application-wide filter presses a focused button
 * on Enter, and turns Enter on a closed, non-editable, unchained drop-down into Tab. Both filters
 * test keys with IsEnter. The kChained property, set by the chain, is how the application filter
 * leaves chained boxes to their list.
 */
#include "ui/KeyboardFlow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace keyflow {
namespace {

// Marks a box as a member of a chain. Application filters see events before a box's own filters,
// so ProgramRules checks this mark to leave chained drop-downs alone.
constexpr const char* kChained = "enterChained";

bool TakesFocus(const QWidget* box)
{
    // A null box here means a chained box was destroyed, since the chain holds guarded pointers.
    if (!box || !box->isVisible() || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus)
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    return true;
}

// Moves Enter along one list of boxes.
class EnterChain : public QObject {
public:
    EnterChain(const QList<QWidget*>& boxes, QObject* owner) : QObject(owner)
    {
        for (QWidget* box : boxes) {
            m_boxes.append(box);
            box->setProperty(kChained, true);
            box->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsEnter(event))
            return false;
        const qsizetype at = m_boxes.indexOf(qobject_cast<QWidget*>(watched));
        // Enter in the last box, or in a box that is not in the list, is left to the box itself.
        if (at < 0 || at + 1 >= m_boxes.size())
            return false;
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->view()->isVisible())
            return false; // Enter picks from the open list first
        // Skips boxes that cannot take focus. For boxes A, B and C with B disabled, Enter in A
        // focuses C. If no later box can take focus, the key passes on.
        for (qsizetype next = at + 1; next < m_boxes.size(); ++next) {
            if (TakesFocus(m_boxes.at(next))) {
                m_boxes.at(next)->setFocus(Qt::TabFocusReason);
                if (auto* line = qobject_cast<QLineEdit*>(m_boxes.at(next).data()))
                    line->selectAll();
                return true;
            }
        }
        return false;
    }

private:
    // Guarded pointers, so a box deleted before the chain reads as null instead of dangling.
    QList<QPointer<QWidget>> m_boxes;
};

class ProgramRules : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsEnter(event))
            return false;
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (button->isEnabled() && button->isVisible()) {
                button->animateClick();
                return true;
            }
            return false;
        }
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Editable drop-downs keep Enter for their typed text, and an open list keeps it for
        // picking.
        if (combo && !combo->property(kChained).toBool() && !combo->isEditable() && !combo->view()->isVisible()) {
            // As Tab does: the focus moves along the window's tab order.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(combo, &tab);
            return true;
        }
        return false;
    }
};

} // namespace

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

void ChainEnter(const QList<QWidget*>& boxes)
{
    if (boxes.isEmpty())
        return;
    // The chain is a child of the first box and is deleted with it.
    new EnterChain(boxes, boxes.first());
}

void InstallProgramRules()
{
    // Later calls return here, so the application keeps a single filter.
    static ProgramRules* rules = nullptr;
    if (rules)
        return;
    rules = new ProgramRules(qApp);
    qApp->installEventFilter(rules);
}

} // namespace keyflow
