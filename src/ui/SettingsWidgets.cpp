/*
 * Helpers for setting screens: a radio group mapped to a stored number, Enter chaining between
 * line edits, a scroll area sized to its content, and placement of MDI child windows.
 * PlaceFixedChildWindow sizes and moves a frame, then leaves the final clamp to KeepInsideArea.
 */
#include "ui/SettingsWidgets.h"
#include "ui/ScreenWindow.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

ChoiceGroup::ChoiceGroup(const QString& title, const QStringList& choices, int offset, QWidget* parent,
                         bool vertical)
    : QGroupBox(title, parent), m_buttons(new QButtonGroup(this)), m_offset(offset)
{
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    for (int i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(choices.at(i), this);
        // Button ids are the positions 0..n-1, so checkedId() is the position, or -1 when nothing
        // is checked.
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
}

void ChoiceGroup::setStored(const QVariant& value)
{
    m_loaded = value.toString().trimmed();
    bool ok = false;
    const int number = m_loaded.toInt(&ok);
    // With offset 1, a stored "3" chooses position 2. A stored "0" gives -1 and "x" does not
    // parse, so both clear every button.
    choose(ok ? number - m_offset : -1);
}

void ChoiceGroup::choose(int position)
{
    if (QAbstractButton* button = m_buttons->button(position)) {
        button->setChecked(true);
        return;
    }
    // No choice stands for the value: clear every button.
    m_buttons->setExclusive(false);
    for (QAbstractButton* b : m_buttons->buttons())
        b->setChecked(false);
    m_buttons->setExclusive(true);
}

int ChoiceGroup::position() const { return m_buttons->checkedId(); }

QString ChoiceGroup::storedText() const
{
    const int chosen = position();
    // With nothing chosen, the trimmed text from setStored is returned, so an unknown stored value
    // survives a save.
    return chosen < 0 ? m_loaded : QString::number(chosen + m_offset);
}

void ChainEnter(const QList<QLineEdit*>& boxes)
{
    // QPointer entries become null when their box is destroyed, and the lambda passes those over.
    const QList<QPointer<QLineEdit>> ring(boxes.cbegin(), boxes.cend());
    for (int i = 0; i < boxes.size(); ++i) {
        QObject::connect(boxes.at(i), &QLineEdit::returnPressed, boxes.at(i), [ring, i] {
            // The next box that can take typing; read-only, hidden and
            // disabled boxes are passed over.
            for (int step = 1; step < ring.size(); ++step) {
                // Steps 1..size-1 wrap around the ring. With three boxes, Enter in box 2 tries box
                // 0 and then box 1, never itself.
                QLineEdit* next = ring.at((i + step) % ring.size());
                if (next && next->isVisible() && next->isEnabled() && !next->isReadOnly()) {
                    next->setFocus(Qt::TabFocusReason);
                    next->selectAll();
                    return;
                }
            }
        });
    }
}

QSize WholeContentScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    // Both frame edges are added in each direction, so the whole content fits without scrolling.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

void KeepInsideArea(QMdiSubWindow* frame)
{
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    if (frame->width() > room.width() || frame->height() > room.height()) {
        // Minimum and maximum are bounded first, or a minimum larger than the area would hold the
        // resize back.
        frame->setMinimumSize(frame->minimumSize().boundedTo(room));
        frame->setMaximumSize(frame->maximumSize().boundedTo(room));
        frame->resize(frame->size().boundedTo(room));
    }
    const int x = std::clamp(frame->x(), 0, room.width() - frame->width());
    const int y = std::clamp(frame->y(), 0, room.height() - frame->height());
    frame->move(x, y);
}

void PlaceFixedChildWindow(ScreenWindow* screen, int left, int top)
{
    QMdiSubWindow* sub = screen->frame();
    if (!sub)
        return;
    sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub->adjustSize();
    const QSize wanted = sub->size();
    QSize size = wanted;
    if (QMdiArea* area = sub->mdiArea(); area && !area->viewport()->size().isEmpty()) {
        const QSize room = area->viewport()->size();
        size = size.boundedTo(room);
        // A screen that scrolls one way needs room for that scroll bar the
        // other way, or it scrolls both ways.
        const int bar = sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
        if (size.height() < wanted.height())
            size.setWidth(std::min(room.width(), size.width() + bar));
        if (size.width() < wanted.width())
            size.setHeight(std::min(room.height(), size.height() + bar));
    }
    sub->setFixedSize(size);
    sub->move(left, top);
    KeepInsideArea(sub);
}
