/*
 * Builds the date box and its button in one row and keeps a calendar as a popup of its own, with
 * the date held only in the box. The calendar reads the box when it drops down and writes back
 * through ThaiDateText when a day is clicked or activated. An event filter on both the box and the
 * calendar turns the calendar's hiding into calendarClosed, a double click in the box into
 * doubleClicked, and Alt+Down into showCalendar.
 */
#include "ui/DatePicker.h"
#include "common/ThaiDate.h"
#include "ui/DateBox.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

DatePicker::DatePicker(QWidget* parent)
    : QWidget(parent)
    , m_box(new DateBox(this))
    , m_button(new QToolButton(this))
    , m_calendar(new QCalendarWidget(this))
{
    m_button->setText(QStringLiteral("▼"));
    // The button takes no focus, so clicking it leaves the focus in the box.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setObjectName(QStringLiteral("calendarButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_button);
    // Focusing the picker focuses the box, so tab order and setFocus reach the typed date.
    setFocusProxy(m_box);

    // As a popup the calendar is a top-level window that closes on a click outside it; its Hide
    // event then reaches the filter.
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->installEventFilter(this);
    m_box->installEventFilter(this);
    // The calendar names its year in the Buddhist era, as every date is shown.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &DatePicker::showBuddhistYear,
            Qt::QueuedConnection);
    connect(m_button, &QToolButton::clicked, this, &DatePicker::showCalendar);
    // Clicking or activating a day gives the same result: the box takes the date and the calendar
    // hides, which emits calendarClosed.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        m_box->setDateText(ThaiDateText(date));
        m_calendar->hide();
    });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) {
        m_box->setDateText(ThaiDateText(date));
        m_calendar->hide();
    });
}

QString DatePicker::dateText() const { return m_box->dateText(); }

void DatePicker::setDateText(const QString& text) { m_box->setDateText(text); }

void DatePicker::showCalendar()
{
    // A blank or unreadable box gives an invalid date, and the calendar then keeps the date it
    // last had selected.
    const QDate date = ThaiTextToDate(m_box->dateText()).value;
    if (date.isValid())
        m_calendar->setSelectedDate(date);
    // The first drop-down, or a date on the page already shown, raises no page change, so the year
    // is rewritten here as well.
    showBuddhistYear();
    m_calendar->adjustSize();
    // Global coordinates, because the popup is a top-level window; it opens just below the box's
    // left edge.
    m_calendar->move(m_box->mapToGlobal(QPoint(0, m_box->height())));
    m_calendar->show();
    m_calendar->setFocus();
}

void DatePicker::showBuddhistYear()
{
    // The year button of Qt's calendar (its navigation bar has no other way
    // to show another era).
    if (auto* year = m_calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")))
        year->setText(QString::number(m_calendar->yearShown() + 543));
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    // Hide covers every way the calendar closes: a picked day, Escape or a click outside.
    if (watched == m_calendar && event->type() == QEvent::Hide)
        emit calendarClosed();
    if (watched == m_box && event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked();
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps Alt+Down from reaching the box.
        if (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier) {
            showCalendar();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
