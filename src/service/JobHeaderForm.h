#pragma once
#include "jobs/JobHeader.h"

#include <QSqlRecord>
#include <QWidget>

class DateBox;
class TimeBox;
class NumberBox;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The header page of the job screen (and of the quotation screen): every
// box of one document, the captions of the shop's trade, and which boxes a
// step lets the user change.
class JobHeaderForm : public QWidget {
    Q_OBJECT
public:
    // What a step lets the user change.
    enum class Editable { None, Header, Finished, Appointment, Return, Technician };

    // What differs between the screens that show the form.
    struct Options {
        jobs::JobTables tables;      // the boxes take the widths of its header table
        bool followsProgress = true; // the progress choice and the dates of collection,
                                     // finishing, return and the next service are shown
        // The first date's own caption when the shop serves category "1"
        // goods; empty: the job's. (The other captions are shared.)
        QString firstDateCaptionCategory1;
        // The inspection notes (REM2, "ตรวจ-ให้บริการ") are shown and typed.
        bool showsInspection = false;
    };

    explicit JobHeaderForm(const Options& options, QWidget* parent = nullptr);

    void applyCategoryCaptions(const QString& category);
    void setTechnicians(const QStringList& names);
    void setBrands(const QStringList& brands);

    // Fills the boxes from a job and its customer row; a job whose customer
    // row is missing shows its own code and name.
    void showJob(const QSqlRecord& job, const QSqlRecord& customer);
    void showCustomer(const QSqlRecord& customer);
    // The postcode of the customer shown (the form has no box for it).
    QString customerZip() const { return m_custZip; }
    // Shows the payment terms exactly as given (a term the list does not
    // offer included; empty shows none).
    void showTerms(const QString& terms);
    void clearAll();
    // Clears the job's own boxes for a new job; `keepCustomer` and `keepItem`
    // keep what the mode's key already holds.
    void clearForNewJob(bool keepCustomer, bool keepItem);

    jobheader::Header header() const;
    // The first box whose date or time cannot be saved, with the message
    // naming it; no box when every one may be saved.
    struct BoxProblem {
        QWidget* box = nullptr;
        QString message;
    };
    BoxProblem wrongBox() const;
    void setEditable(Editable what);
    Editable editable() const { return m_editable; }
    // Enter runs from the remarks (and the whole-job discount) on to
    // `saveButton`, the end of the header's Enter order.
    void chainEnterTo(QWidget* saveButton);
    // The box that can be typed in while browsing (the mode's key).
    void setKeyBox(QLineEdit* box);

    QLineEdit* jobNoBox() const { return m_servNo; }
    QLineEdit* custNoBox() const { return m_custNo; }
    QLineEdit* custNameBox() const { return m_custName; }
    QLineEdit* itemBox() const { return m_serNo1; }
    QLineEdit* kindBox() const { return m_type; }
    QLineEdit* inspectionBox() const { return m_rem2; }
    QLineEdit* otherNumberBox() const { return m_serNo2; }
    TimeBox* nextTimeBox() const { return m_nextTime; }
    QLineEdit* nextServBox() const { return m_nextServ; }
    DateBox* servDateBox() const { return m_servDate; }
    DateBox* evalDateBox() const { return m_evalDate; }
    DateBox* finiDateBox() const { return m_finiDate; }
    DateBox* recvDateBox() const { return m_recvDate; }
    DateBox* dueDateBox() const { return m_dueDate; }
    DateBox* nextDateBox() const { return m_nextDate; }
    QComboBox* termsBox() const { return m_custCre; }
    QComboBox* technicianBox() const { return m_maker; }
    NumberBox* discountBox() const { return m_discount; }
    QPushButton* documentSearchButton() const { return m_search; }
    QPushButton* customerPickButton() const { return m_pick; }
    QPushButton* technicianRefreshButton() const { return m_refreshMakers; }
    QPushButton* soldItemButton() const { return m_soldItem; }
    // Copies an item the shop sold (an invoice line) into the item boxes.
    void copySoldItem(const QSqlRecord& line, const QString& custNo);
    QLabel* keyLabel() const { return m_keyLabel; }
    void setProcess(int process);
    void setDiscountVisible(bool visible);
    void setPicture(const QString& file);
    // Copies kind, brand, model and colour of a job with the same item.
    void copyItem(const QSqlRecord& job);

signals:
    void custNoEntered();
    void itemEntered();
    void returnDateLeft();
    void termsChanged();

private:
    // A box and the column it shows.
    struct BoxColumn {
        QLineEdit* box;
        const char* column;
    };
    QList<BoxColumn> customerAddressBoxes() const;

    QLineEdit* m_servNo;
    QPushButton* m_search;
    QLabel* m_keyLabel;
    DateBox *m_servDate, *m_evalDate, *m_finiDate, *m_recvDate, *m_dueDate, *m_nextDate;
    TimeBox* m_nextTime;
    QLineEdit* m_nextServ;
    QComboBox* m_maker;
    QPushButton* m_refreshMakers;
    QComboBox* m_custCre;
    QLineEdit *m_custNo, *m_custName, *m_add1, *m_add2, *m_add4, *m_tel, *m_mobile;
    QPushButton* m_pick;
    QPushButton* m_soldItem;
    bool m_soldItemJob = false; // the job shown is of an item the shop sold
    QLineEdit *m_serNo1, *m_type, *m_model, *m_serNo2, *m_status, *m_damage, *m_rem;
    QLineEdit* m_rem2 = nullptr; // only where the options show the inspection notes
    QComboBox* m_brand;
    QButtonGroup* m_process;
    NumberBox* m_discount;
    QLabel* m_discountLabel;
    QLabel* m_picture;
    QLabel *m_servDateLabel, *m_evalDateLabel, *m_serNo1Label, *m_serNo2Label, *m_statusLabel;
    QString m_custZip;
    QLineEdit* m_keyBox = nullptr;
    Editable m_editable = Editable::None;
    const Options m_options;
};

// The payment terms the job screen offers, in order.
const QStringList& PaymentTerms();
