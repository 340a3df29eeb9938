#include "ui/SettingsWidgets.h"
#include "ui/ScreenWindow.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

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
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
}

void ChoiceGroup::setStored(const QVariant& value)
{
    m_loaded = value.toString().trimmed();
    bool ok = false;
    const int number = m_loaded.toInt(&ok);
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
    return chosen < 0 ? m_loaded : QString::number(chosen + m_offset);
}

void ChainEnter(const QList<QLineEdit*>& boxes)
{
    for (int i = 0; i < boxes.size(); ++i) {
        QLineEdit* next = boxes.at((i + 1) % boxes.size());
        QObject::connect(boxes.at(i), &QLineEdit::returnPressed, next, [next] {
            next->setFocus();
            next->selectAll();
        });
    }
}

void PlaceFixedChildWindow(ScreenWindow* screen, int left, int top)
{
    QMdiSubWindow* sub = screen->frame();
    if (!sub)
        return;
    sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    sub->move(left, top);
}
