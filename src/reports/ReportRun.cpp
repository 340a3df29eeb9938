/*
 * Runs a declared report without a window: it normalizes and checks criteria, executes the
 * declaration's statement, reads the rows and computes the sums. A paged declaration is read in
 * successive keyed pages of 1000 until one comes back short, while other declarations run their
 * single statement. Callers pass criteria through Normalized and CheckCriteria before Run, as
 * BuildDocument and the screen do.
 */
#include "reports/ReportRun.h"
#include "common/Money.h"
#include "common/ThaiDate.h"

#include <QRegularExpression>

namespace reports {

namespace {

// An empty optional date passes, and an empty required one fails the Thai-date check. The message
// ends with the trimmed caption and the text that was given.
QString dateProblem(const ReportCriterion& c, const QString& flag, const QString& caption, const Criteria& criteria)
{
    const QString text = criteria.value(flag);
    if (text.isEmpty() && !c.required)
        return {};
    if (IsThaiDate(text))
        return {};
    return DateWrongMessage + QStringLiteral("\n%1 (%2)").arg(caption.trimmed(), text);
}

// The month must be two characters that read as 1 to 12 (Normalized pads a single digit first),
// and the year must be exactly four digits. The month is checked first, so only its message shows
// when both are wrong.
QString monthProblem(const ReportCriterion& c, const Criteria& criteria)
{
    const QString month = criteria.value(c.flag);
    const QString year = criteria.value(c.secondFlag);
    bool ok = false;
    const int m = month.toInt(&ok);
    if (!ok || month.size() != 2 || m < 1 || m > 12)
        return QStringLiteral("เดือนต้องเป็น 01 ถึง 12 (ได้ \"%1\")").arg(month);
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(year).hasMatch())
        return QStringLiteral("ปี พ.ศ. ต้องเป็นเลข 4 หลัก (ได้ \"%1\")").arg(year);
    return {};
}

// A CellDerive declaration takes precedence over a row Derive; only one of them is applied.
ReportRows readRows(QSqlQuery& query, const ReportSpec& spec)
{
    return spec.deriveCells ? ReportRows::Read(query, spec.deriveCells) : ReportRows::Read(query, spec.derive);
}

QHash<QString, qint64> sumsOf(const db::Connection& connection, const ReportSpec& spec, const Criteria& criteria,
                              const ReportRows& rows)
{
    // Each declared sum comes from the rows first. completeSums, when set, then receives the
    // connection, the criteria and these same totals.
    QHash<QString, qint64> sums = SumRows(spec.sums, rows);
    if (spec.completeSums)
        spec.completeSums(connection, criteria, sums);
    return sums;
}

} // namespace

// Trimming covers both flags of a non-text criterion. A choice that is not given takes
// values[initialChoice], while a given choice is kept even when empty. A month is trimmed before
// it is padded, so " 3" becomes "03".
Criteria Normalized(const ReportSpec& spec, const Criteria& criteria)
{
    Criteria n = criteria;
    for (const ReportCriterion& c : spec.criteria) {
        // Dates, months and choices are read trimmed; a text (a name) is
        // compared as it is stored, trailing blanks and all.
        if (c.kind != ReportCriterion::Kind::Text)
            for (const QString& flag : {c.flag, c.secondFlag})
                if (n.contains(flag))
                    n[flag] = n.value(flag).trimmed();
        if (c.kind == ReportCriterion::Kind::Choice && !n.contains(c.flag) && !c.values.isEmpty())
            n.insert(c.flag, c.values.value(c.initialChoice));
        if (c.kind == ReportCriterion::Kind::Month && n.value(c.flag).size() == 1)
            n.insert(c.flag, QLatin1Char('0') + n.value(c.flag));
    }
    return n;
}

// Criteria are checked in declaration order and the first problem is returned. A date range's
// second date is checked only when the first is good. Text criteria are never checked, and a
// choice with no values accepts anything.
QString CheckCriteria(const ReportSpec& spec, const Criteria& criteria)
{
    for (const ReportCriterion& c : spec.criteria) {
        QString problem;
        switch (c.kind) {
        case ReportCriterion::Kind::DateRange:
            problem = dateProblem(c, c.flag, c.caption, criteria);
            if (problem.isEmpty())
                problem = dateProblem(c, c.secondFlag, c.secondCaption, criteria);
            break;
        case ReportCriterion::Kind::Choice:
            if (!c.values.isEmpty() && !c.values.contains(criteria.value(c.flag)))
                problem = QStringLiteral("%1 ต้องเป็น %2 (ได้ \"%3\")")
                              .arg(c.flag, c.values.join(QStringLiteral(", ")), criteria.value(c.flag));
            break;
        case ReportCriterion::Kind::Month: problem = monthProblem(c, criteria); break;
        case ReportCriterion::Kind::Text: break;
        }
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// Every declared field starts at 0, so a sum over no rows still appears. Each row's value is
// converted to units before it is added.
QHash<QString, qint64> SumRows(const QList<ReportSum>& sums, const QList<print::Row>& rows)
{
    QHash<QString, qint64> totals;
    for (const ReportSum& s : sums)
        totals.insert(s.field, 0);
    for (const print::Row& row : rows)
        for (const ReportSum& s : sums)
            totals[s.field] += money::ShownUnits(row.value(s.field).toDouble());
    return totals;
}

QHash<QString, qint64> SumRows(const QList<ReportSum>& sums, const ReportRows& rows)
{
    QStringList fields;
    for (const ReportSum& s : sums)
        fields << s.field;
    // Goes through ReportRows::sums so that stored columns are summed without building rows.
    return rows.sums(fields);
}

// `after` is the last row of the previous page, or null for the first page. finish() releases the
// query's result before the rows are returned.
ReportRows RunPage(const db::Connection& connection, const ReportSpec& spec, const Criteria& criteria,
                   const print::Row* after, int limit)
{
    const Statement s = spec.pageStatement(criteria, after, limit);
    QSqlQuery query = db::Run(connection, s.sql, s.params);
    ReportRows rows = readRows(query, spec);
    query.finish();
    return rows;
}

Result Run(const db::Connection& connection, const ReportSpec& spec, const Criteria& criteria)
{
    if (spec.pageStatement) {
        // Every page in turn, each a short read that stops at its limit.
        constexpr int PrintPageRows = 1000;
        Result r;
        for (;;) {
            // The key row is a copy, because last() returns by value and RunPage needs a pointer.
            // For example, three full pages and one of 200 rows take four reads for 3200 rows,
            // while exactly 2000 rows take a third read that comes back empty.
            const print::Row last = r.rows.isEmpty() ? print::Row{} : r.rows.last();
            ReportRows page = RunPage(connection, spec, criteria, r.rows.isEmpty() ? nullptr : &last, PrintPageRows);
            const qsizetype read = page.size();
            r.rows.append(std::move(page));
            if (read < PrintPageRows)
                break;
        }
        r.sums = sumsOf(connection, spec, criteria, r.rows);
        return r;
    }
    const Statement s = spec.statement(criteria);
    QSqlQuery query = db::Run(connection, s.sql, s.params);
    Result r;
    r.rows = readRows(query, spec);
    query.finish();
    r.sums = sumsOf(connection, spec, criteria, r.rows);
    return r;
}

QString Category(const db::Connection& connection)
{
    return db::Value(connection, QStringLiteral("select CATAGORY from sevrsys")).toString().trimmed();
}

} // namespace reports
