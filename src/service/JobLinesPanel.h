#pragma once
#include "jobs/JobLines.h"
#include "ui/PartEntry.h"

#include <QSqlRecord>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The lines tab of the job screen (and of the quotation screen): the parts
// and service charges of the shown document, and the entry panel that adds
// or changes them.
class JobLinesPanel : public QWidget {
    Q_OBJECT
public:
    // What differs between the screens that show the panel.
    struct Options {
        jobs::JobTables tables; // the lines, and whether they check and move stock
        QString printCaption;   // the parts list command beside the line commands;
                                // empty: none (the screen offers printList() itself)
        QString closeCaption;   // the entry panel's done/cancel command
        QString entryTitle;     // over the entry panel (may be empty)
    };

    JobLinesPanel(const db::Connection& connection, const Options& options, QWidget* parent = nullptr);

    // The job whose lines are shown (empty: none) and how its totals are figured.
    // `discount` is the job's stored header discount, which only a header
    // save changes (and then the job is shown again).
    void setJob(const QString& jobNo, const joblines::TotalsRule& rule, double discount = 0.0);
    void reload();
    // Whether the line commands may be used (the job screen is browsing).
    void setCommandsAllowed(bool allowed);
    bool isEntryOpen() const { return m_state != State::Normal; }
    int lineCount() const;
    // Whether the entry panel holds a chosen part not yet saved.
    bool hasTypedLine() const { return isEntryOpen() && !m_part.isEmpty(); }
    // The SDISC the header save writes: the discount percent of the last
    // line saved since the screen opened or since Add.
    double lastDiscountPercent() const { return m_lastDiscount; }
    // The SDISC a line save writes back: what the last header save wrote.
    void setHeaderSdisc(double sdisc) { m_headerSdisc = sdisc; }
    // Both start again at 0 (a new job is being added).
    void resetDiscounts()
    {
        m_lastDiscount = 0;
        m_headerSdisc = 0;
    }
    QList<QSqlRecord> lines() const { return m_lines; }

    // Entry commands, also used by tests.
    void addPart();
    void editLine();
    void deleteLine();
    void chooseByCode(const QString& text);
    // False when the line was not saved (the reason has been shown).
    bool saveLine();
    void closeEntry();
    void printList();

signals:
    void totalsChanged(const JobTotalsResult& totals);
    void entryOpened(bool open);

private:
    enum class State { Normal, Add, Edit };
    void setState(State state);
    QList<QPushButton*> lineCommands() const;
    void clearEntry();
    void fillFromPart(const QSqlRecord& part, double extraOnHand);
    void choosePart(const QSqlRecord& part);
    int currentLineRow() const;

    const db::Connection& m_connection;
    const jobs::JobTables m_tables;
    QString m_jobNo;
    joblines::TotalsRule m_rule;
    double m_headerDiscount = 0.0;
    State m_state = State::Normal;
    bool m_commandsAllowed = false;
    double m_lastDiscount = 0;
    double m_headerSdisc = 0;
    int m_editingAuto = 0;
    QSqlRecord m_part;
    QList<QSqlRecord> m_lines;

    QTableWidget* m_table;
    QPushButton *m_add, *m_edit, *m_delete;
    QPushButton* m_print = nullptr;
    QGroupBox* m_entry;
    QRadioButton *m_byCode, *m_byName;
    QLineEdit* m_code;
    QLabel* m_name;
    NumberBox *m_qty, *m_price, *m_discount;
    QLineEdit *m_tax, *m_unit, *m_onHand;
    QLabel* m_stockMark;
    partentry::Picture m_picture;
    QPushButton *m_save, *m_done;
    RegisterListModel* m_partList;
    QTableView* m_pickList;
};
