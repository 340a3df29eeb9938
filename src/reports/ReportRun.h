#pragma once
#include "reports/ReportDeclaration.h"
#include "reports/ReportRows.h"

// Running a declared report without any window: the window, the printed
// list and the tests all read the rows and sums through here.
namespace reports {

struct Result {
    ReportRows rows;
    QHash<QString, qint64> sums; // by field, in 1/10000 baht
};

// The criteria as the statement reads them: a choice not given takes its
// initial value, a one-digit month gets its leading zero, texts are trimmed.
Criteria Normalized(const ReportSpec& spec, const Criteria& criteria);

// An empty text when the criteria may be run, otherwise the message that
// says which one is wrong (a date that is not a date, a choice not offered,
// a month outside 01-12, a year not of four digits).
QString CheckCriteria(const ReportSpec& spec, const Criteria& criteria);

// The rows and sums of the (normalized, checked) criteria. Throws db::Error.
Result Run(const db::Connection& connection, const ReportSpec& spec, const Criteria& criteria);

// One page of a paged report (ReportSpec::pageStatement). Throws db::Error.
ReportRows RunPage(const db::Connection& connection, const ReportSpec& spec, const Criteria& criteria,
                   const print::Row* after, int limit);
inline constexpr int ReportPageRows = 100;

// Adds each row's values of the sums' fields, exactly.
QHash<QString, qint64> SumRows(const QList<ReportSum>& sums, const QList<print::Row>& rows);
QHash<QString, qint64> SumRows(const QList<ReportSum>& sums, const ReportRows& rows);

// sevrsys.CATAGORY, which words the reports' captions. Throws db::Error.
QString Category(const db::Connection& connection);

} // namespace reports
