#pragma once
#include <QWidget>

class DateBox;
class QCalendarWidget;
class QToolButton;

// A Buddhist-era date box with a drop-down calendar: the date is typed into
// the box ("dd/mm/yyyy") or picked from the calendar, which drops down from
// the button beside the box (or Alt+Down in the box).
class DatePicker : public QWidget {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QString dateText() const;
    void setDateText(const QString& text);
    DateBox* box() const { return m_box; }

    // Drops the calendar down at the box's date (as the button does).
    void showCalendar();
    QCalendarWidget* calendar() const { return m_calendar; }

signals:
    // The calendar closed, whether a date was picked or not.
    void calendarClosed();
    // A double click in the box.
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBuddhistYear();

    DateBox* m_box;
    QToolButton* m_button;
    QCalendarWidget* m_calendar;
};
