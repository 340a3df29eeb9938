#pragma once
#include "data/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Billing and collection of the credit jobs: the jobs falling due in a date
// range, gathered by their billing key (PBILL: one customer's jobs returned
// in one month), and the collection state (FG_OK) of a whole group. The
// billing screen, its printed documents and the command line read the same
// rows through these functions.
namespace collection {

// The values of FG_OK as billing uses them.
enum State { NotHandled = 0, Received = 1, Waiting = 2 };

// What the billing screen lists: due dates from/to (date texts), the type
// digit of the job numbers ("1" flat-rate, "2" VAT) and the collection state.
struct Criteria {
    QString from;
    QString to;
    QString type = QStringLiteral("1");
    int state = NotHandled;
};

// One job as billing shows it.
struct Job {
    QString servNo;
    QString billingKey; // PBILL
    QString custNo;
    QString custName;
    QString servDate;
    QString dueDate;
    double total = 0;
    int state = NotHandled; // FG_OK
    bool billedApart = false; // FG_BILL "1": listed, but left out of its group's job list
};

// A select with its parameters.
struct Statement {
    QString sql;
    QVariantMap params;
};
// The selects of ListJobs and GroupJobs.
Statement ListStatement(const Criteria& criteria);
Statement GroupStatement(const Criteria& criteria, const QString& billingKey);

// The group list: one row per job due in the range, of the type and in the
// state, in billing-key order (the jobs of one group stand together), read
// as a range on the index of the due date's year-month-day form.
QList<Job> ListJobs(const db::Connection& connection, const Criteria& criteria);

// The job list of the group `billingKey`: its jobs due in the range that are
// in the criteria's state, leaving out those with FG_BILL "1", in job-number
// order; read as a range on the index of the billing key and due date.
QList<Job> GroupJobs(const db::Connection& connection, const Criteria& criteria, const QString& billingKey);

// The jobs of `listed` (a group list) that belong to `billingKey` and are
// not billed apart, in the order listed.
QList<Job> GroupOf(const QList<Job>& listed, const QString& billingKey);

// The jobs with these numbers as stored now (a job no longer stored is left
// out), in the order given.
QList<Job> ReadJobs(const db::Connection& connection, const QStringList& jobNumbers);

// The total of `jobs` in 1/10000 baht: each job's total as it is shown,
// rounded once to the satang, so the sum is that of the amounts listed
// (100.004 + 200.004 is 300.00).
qint64 TotalUnits(const QList<Job>& jobs);

// Records `newState` for every job of `jobs` (a group's job list) whose
// FG_OK is still `listedState`, in one write transaction: all of them or,
// on failure (a db::Error is thrown), none. A job another workstation has
// changed meanwhile is left as it is. Returns the number of jobs changed.
int SaveState(const db::Connection& connection, const QList<Job>& jobs, int listedState, int newState);

// "0-67-03-1-00012" of the billing key "067031" + "00012": as printed on
// billing notes and receipts.
QString BillingNoteNumber(const QString& billingKey);

// "เดือน มีนาคม พ.ศ. 2567" of a billing key: the Thai month of its
// characters 4-5 (anything but "01" to "11" is ธันวาคม) and "25" with its
// characters 2-3.
QString BillingMonthCaption(const QString& billingKey);

} // namespace collection
