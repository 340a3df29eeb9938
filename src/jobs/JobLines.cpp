/*
 * Saves and deletes the lines of a job or quotation and keeps the header totals in step with them.
 * SaveLine and DeleteLine each lock the header row inside one write transaction and change the
 * line table. They then call writeTotals, which refigures the totals from every stored line
 * through LineFigures and ComputeJobTotals and writes them back before the commit. SaveLine also
 * checks stock for counted parts where the tables check stock. Errors come back as a Result
 * carrying the user message, and their detail is logged.
 */
#include "jobs/JobLines.h"
#include "data/Rows.h"
#include "jobs/BillingKey.h"
#include "common/Log.h"
#include "data/StockOnHand.h"

#include <QSqlQuery>

namespace joblines {
namespace {
// Rewrites the totals columns of the document header from its lines: the
// amounts always, the commission and the last line discount where the
// tables' rules say so.
JobTotalsResult writeTotals(const db::Connection& c, const jobs::JobTables& tables, const QString& jobNo,
                            const TotalsRule& rule, double lastDiscountPercent)
{
    // The discount and rate are read from the header as stored, so a line save uses the discount
    // last saved with the header.
    const QSqlRecord job = db::Record(c,
                                      QStringLiteral("select DISCOUNT, MAKER_PERC from %1 where %2 = :n")
                                          .arg(tables.header(), tables.key()),
                                      {{QStringLiteral(":n"), jobNo}});
    // Without the header there is nothing to total, and the error goes to the caller's catch.
    if (job.isEmpty())
        throw db::Error(db::Error::Kind::RowMissing, tables.header() + QLatin1Char(' ') + jobNo);
    const double discount = job.value(0).toDouble();
    const double makerPercent = job.value(1).toDouble();
    const JobTotalsResult t =
        ComputeJobTotals(LineFigures(c, tables, jobNo), rule.vatSystem, rule.typeVat, discount);
    // The amounts are rewritten on every call. The discount and commission are written only where
    // the tables say so, since the header save also writes both.
    QStringList sets = {QStringLiteral("tax = :ptax"), QStringLiteral("stax = :pstax"), QStringLiteral("sum = :psum"),
                        QStringLiteral("total = :ptotal")};
    QVariantMap values = {{QStringLiteral(":ptax"), t.vatRate},
                          {QStringLiteral(":pstax"), t.vat},
                          {QStringLiteral(":psum"), t.sum},
                          {QStringLiteral(":ptotal"), t.total},
                          {QStringLiteral(":pserv_no"), jobNo}};
    if (tables.linesWriteCommission()) {
        sets << QStringLiteral("discount = :pdiscount") << QStringLiteral("for_maker = :pfor_maker");
        values.insert(QStringLiteral(":pdiscount"), discount);
        // The commission is figured from the new sum and the header's stored rate.
        values.insert(QStringLiteral(":pfor_maker"), TechnicianCommission(makerPercent, t.sum));
    }
    if (tables.linesWriteLastDiscount()) {
        sets << QStringLiteral("sdisc = :psdisc");
        values.insert(QStringLiteral(":psdisc"), lastDiscountPercent);
    }
    db::ExecTouching(c,
                     QStringLiteral("update %1 set %2 where %3 = :pserv_no")
                         .arg(tables.header(), sets.join(QStringLiteral(", ")), tables.key()),
                     values);
    return t;
}
} // namespace

// A failure carries no totals and an autoId of 0.
Result Failed(const QString& message) { return Result{false, message, {}, 0, false}; }

Result Failed(const db::Error& e)
{
    Result r = Failed(e.userMessage());
    // CommitUnknown is kept apart because the line may or may not be stored.
    r.outcomeUnknown = e.kind() == db::Error::Kind::CommitUnknown;
    return r;
}

int InsertOrUpdate(const db::Connection& c, int autoId, const QString& insert, const QString& update,
                   const QVariantMap& values)
{
    // An autoId of 0 marks a new line, and the insert returns the AUTO the database gave it. Any
    // other id updates that row and is returned unchanged.
    if (autoId == 0)
        return db::InsertReturning(c, insert, values).toInt();
    QVariantMap withKey = values;
    withKey.insert(QStringLiteral(":pauto"), autoId);
    db::ExecTouching(c, update, withKey);
    return autoId;
}

bool AreValidLineNumbers(double qty, double price, double discountPercent)
{
    // The quantity must be above 0, the price may be 0, and the discount runs from 0 to 100
    // inclusive. Quantity 1, price 0 and discount 100 pass; quantity 0 fails.
    return qty > 0 && price >= 0 && discountPercent >= 0 && discountPercent <= 100;
}

QList<JobLineFigures> LineFigures(const db::Connection& connection, const jobs::JobTables& tables,
                                  const QString& jobNo)
{
    QList<JobLineFigures> lines;
    // Lines come lowest AUTO first, as figures of quantity, unit price, discount percent and tax
    // rate.
    db::ForEachRow(connection,
                   QStringLiteral("select QTY, P_PERU, DISC, TAX_RATE from %1 where %2 = :n order by AUTO")
                       .arg(tables.lines(), tables.key()),
                   {{QStringLiteral(":n"), jobNo}}, [&lines](const QSqlQuery& q) {
                       lines.append({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                                     q.value(3).toDouble()});
                   });
    return lines;
}

JobTotalsResult StoredJobTotals(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo,
                                const TotalsRule& rule)
{
    // A job that is not found takes the 0.0 default as its discount and has no lines, so its
    // totals are figured from nothing.
    const double discount =
        db::Value(connection,
                  QStringLiteral("select DISCOUNT from %1 where %2 = :n").arg(tables.header(), tables.key()),
                  {{QStringLiteral(":n"), jobNo}}, 0.0)
            .toDouble();
    return ComputeJobTotals(LineFigures(connection, tables, jobNo), rule.vatSystem, rule.typeVat, discount);
}

Result SaveLine(const db::Connection& c, const jobs::JobTables& tables, const QString& jobNo, const Line& line,
                const TotalsRule& rule, double lastDiscountPercent)
{
    // Both checks run before any transaction, so a rejected line touches nothing.
    if (line.code.trimmed().isEmpty())
        return Failed(NoCode);
    if (!AreValidLineNumbers(line.qty, line.price, line.discountPercent))
        return Failed(BadNumber);
    // A part kept in stock is marked so on the line; whether the line moves
    // stock is the tables' matter (StockOnHand counts service1 only).
    const bool counted = line.cutStock == QLatin1String("1");
    // Stock is checked only for a counted part, and only in tables that check stock. The line is
    // marked counted either way.
    const bool checked = counted && tables.checksStock();
    const QVariantMap values = {
        {QStringLiteral(":serv_no"), jobNo},
        {QStringLiteral(":qty"), line.qty},
        {QStringLiteral(":spr_no"), line.code},
        {QStringLiteral(":descrip"), line.name},
        {QStringLiteral(":u_name"), line.unit},
        {QStringLiteral(":warn_term"), QString()},
        {QStringLiteral(":warn_date"), QString()},
        {QStringLiteral(":p_peru"), line.price},
        {QStringLiteral(":disc"), line.discountPercent},
        {QStringLiteral(":sum"), LineAmount(line.qty, line.price, line.discountPercent)},
        {QStringLiteral(":tax_rate"), line.taxRate},
        {QStringLiteral(":cut_stock"), counted ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral(":stk_post"), counted ? 1.0 : 0.0},
    };
    try {
        // Column widths are checked before the transaction starts.
        db::CheckWidths(tables.lines(), values);
        db::WriteTransaction tx(c);
        // Hold the document (its totals are figured from all its lines) and
        // the part (its stock from all its movements) before reading either,
        // so that two workstations cannot both take the last unit or write
        // totals that miss the other's line. (SQLite holds the whole file.)
        db::LockRow(c, tables.header(), tables.key(), jobNo);
        if (checked) {
            db::LockRow(c, QStringLiteral("part"), QStringLiteral("PRO_NO"), line.code);
            double available = StockOnHand(c, line.code);
            // Example: stock on hand is 2, the stored line holds 3 of the same part posted to
            // stock, and the new quantity is 5. Available becomes 5 and the save goes on; a
            // quantity of 6 would fail.
            if (line.autoId > 0 && tables.linesMoveStock()) {
                // The line's own stored quantity goes back to stock while it is changed.
                QSqlQuery old = db::Run(
                    c, QStringLiteral("select SPR_NO, QTY, STK_POST from %1 where AUTO = :a").arg(tables.lines()),
                    {{QStringLiteral(":a"), line.autoId}});
                // Only a stored line of the same part with STK_POST 1 gives its quantity back. A
                // line switched to another part counts against that part's full stock.
                if (old.next() && old.value(0).toString() == line.code && old.value(2).toDouble() == 1.0)
                    available += old.value(1).toDouble();
            }
            // Returning here leaves the transaction uncommitted.
            if (line.qty > available)
                return Failed(NotEnoughStock);
        }
        const int autoId = InsertOrUpdate(
            c, line.autoId,
            QStringLiteral("insert into %1 (serv_no, qty, spr_no, descrip, u_name, warn_term,"
                           " warn_date, p_peru, disc, sum, tax_rate, cut_stock, stk_post) values"
                           " (:serv_no, :qty, :spr_no, :descrip, :u_name, :warn_term, :warn_date, :p_peru,"
                           " :disc, :sum, :tax_rate, :cut_stock, :stk_post) returning AUTO")
                .arg(tables.lines()),
            QStringLiteral("update %1 set serv_no = :serv_no, qty = :qty, spr_no = :spr_no,"
                           " descrip = :descrip, u_name = :u_name, warn_term = :warn_term,"
                           " warn_date = :warn_date, p_peru = :p_peru, disc = :disc, sum = :sum,"
                           " tax_rate = :tax_rate, cut_stock = :cut_stock, stk_post = :stk_post"
                           " where auto = :pauto")
                .arg(tables.lines()),
            values);
        // The totals are rewritten inside the same transaction, so they already include this line
        // when it commits.
        const JobTotalsResult totals = writeTotals(c, tables, jobNo, rule, lastDiscountPercent);
        tx.commit();
        return Result{true, QString(), totals, autoId};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "saving a line of" << jobNo << "in" << tables.lines() << "failed:" << e.detail();
        return Failed(e);
    }
}

Result DeleteLine(const db::Connection& c, const jobs::JobTables& tables, const QString& jobNo, int autoId,
                  const TotalsRule& rule, double lastDiscountPercent)
{
    try {
        db::WriteTransaction tx(c);
        db::LockRow(c, tables.header(), tables.key(), jobNo);
        // The job number in the condition means only a line of this job can match the id.
        db::ExecTouching(c,
                         QStringLiteral("delete from %1 where auto = :pauto and %2 = :pserv_no")
                             .arg(tables.lines(), tables.key()),
                         {{QStringLiteral(":pauto"), autoId}, {QStringLiteral(":pserv_no"), jobNo}});
        const JobTotalsResult totals = writeTotals(c, tables, jobNo, rule, lastDiscountPercent);
        tx.commit();
        // The result echoes the id given, with the totals refigured without the deleted line.
        return Result{true, QString(), totals, autoId};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "deleting line" << autoId << "of" << jobNo << "in" << tables.lines()
                               << "failed:" << e.detail();
        return Failed(e);
    }
}

} // namespace joblines
