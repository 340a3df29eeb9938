#pragma once
#include <QLineEdit>

// A masked box for a Buddhist-era date "dd/mm/yyyy". dateText() is always
// exactly 10 characters; a blank box gives "  /  /    " as stored by the
// program. (QLineEdit::text() drops the mask's blanks, so it is not used.)
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    // The date as stored: a day or month typed with one digit ("15/1 /2567")
    // gets its leading zero.
    QString dateText() const;
    void setDateText(const QString& text);
    bool isBlank() const;

    // The caption the clerk knows the box by ("วันที่นัดรับ"), named in
    // the messages about it.
    void setCaption(const QString& caption) { m_caption = caption; }
    QString caption() const { return m_caption; }
    // Tells the clerk that the date is wrong: `message` as the program words
    // it, the box's caption below it; then the focus goes to the box with
    // its text selected.
    void refuse(const QString& message);
    // `message` with the box named below it (as refuse() shows it).
    static QString NamedMessage(const QString& message, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Shows dateText() when what was typed differs from it.
    void showAsStored();

    QString m_caption;
};

// A masked box for a time "hh:mm"; blank is "  :  ".
class TimeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);
    QString timeText() const;
    void setTimeText(const QString& text);
};
