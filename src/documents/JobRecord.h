#pragma once
#include "data/Database.h"
#include "jobs/JobTables.h"
#include "print/Report.h"

#include <QList>
#include <QString>
#include <optional>

namespace documents {

// Everything a job's documents print, read from the stored rows by the job
// number when the document prepares itself: so the screen, the command
// line and the tests print the same thing.
struct JobRecord {
    jobs::JobTables tables = jobs::JobTables::Jobs();
    print::Row header;        // the job (service or quo_serv)
    QList<print::Row> lines;  // its lines, in line order
    QList<print::Row> work;   // its work items (table job), in entry order
    print::Row customer;      // the customer of the job's CUST_NO (empty when none)
    print::Row settings;      // sevrsys
    print::Row shop;          // shopsys

    QString jobNo() const { return text(header, "SERV_NO"); }
    // The value of `column` in `row` as text; empty when absent or null.
    static QString text(const print::Row& row, const char* column);
    // The value as a number; `fallback` when absent, null or not a number.
    static double number(const print::Row& row, const char* column, double fallback = 0);
};

// The message when no job has the number.
QString NoSuchJob(const QString& jobNo);

// Reads the job `jobNo` of `tables` with its rows. Nothing, with the Thai
// message in `problem`, when no job has that number or the rows cannot be
// read (the cause logged and named).
std::optional<JobRecord> LoadJob(const db::Connection& connection, const jobs::JobTables& tables,
                                 const QString& jobNo, QString& problem);

} // namespace documents
