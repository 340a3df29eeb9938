#include "jobs/JobLines.h"
#include "jobs/BillingKey.h"
#include "data/StockOnHand.h"

#include <QSqlQuery>

namespace joblines {
namespace {
// Rewrites the totals columns of the job header from its lines.
JobTotalsResult writeTotals(const db::Connection& c, const QString& jobNo, const TotalsRule& rule,
                            double lastDiscountPercent)
{
    QSqlQuery job = db::Run(c, QStringLiteral("select DISCOUNT, MAKER_PERC from service where SERV_NO = :n"),
                            {{QStringLiteral(":n"), jobNo}});
    if (!job.next())
        throw db::Error(db::Error::Kind::RowMissing, QStringLiteral("service ") + jobNo);
    const double discount = job.value(0).toDouble();
    const double makerPercent = job.value(1).toDouble();
    const JobTotalsResult t = ComputeJobTotals(LineFigures(c, jobNo), rule.vatSystem, rule.typeVat, discount);
    db::ExecTouching(c,
                     QStringLiteral("update service set discount = :pdiscount, sdisc = :psdisc, tax = :ptax,"
                                    " stax = :pstax, for_maker = :pfor_maker, sum = :psum, total = :ptotal"
                                    " where serv_no = :pserv_no"),
                     {{QStringLiteral(":pdiscount"), discount},
                      {QStringLiteral(":psdisc"), lastDiscountPercent},
                      {QStringLiteral(":ptax"), t.vatRate},
                      {QStringLiteral(":pstax"), t.vat},
                      {QStringLiteral(":pfor_maker"), TechnicianCommission(makerPercent, t.sum)},
                      {QStringLiteral(":psum"), t.sum},
                      {QStringLiteral(":ptotal"), t.total},
                      {QStringLiteral(":pserv_no"), jobNo}});
    return t;
}

Result failed(const QString& message) { return Result{false, message, {}, 0}; }
} // namespace

bool AreValidLineNumbers(double qty, double price, double discountPercent)
{
    return qty > 0 && price >= 0 && discountPercent >= 0 && discountPercent <= 100;
}

QList<JobLineFigures> LineFigures(const db::Connection& connection, const QString& jobNo)
{
    QList<JobLineFigures> lines;
    QSqlQuery q = db::Run(connection,
                          QStringLiteral("select QTY, P_PERU, DISC, TAX_RATE from service1"
                                         " where SERV_NO = :n order by AUTO"),
                          {{QStringLiteral(":n"), jobNo}});
    while (q.next())
        lines.append({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    return lines;
}

JobTotalsResult StoredJobTotals(const db::Connection& connection, const QString& jobNo, const TotalsRule& rule)
{
    const double discount = db::Value(connection, QStringLiteral("select DISCOUNT from service where SERV_NO = :n"),
                                      {{QStringLiteral(":n"), jobNo}}, 0.0)
                                .toDouble();
    return ComputeJobTotals(LineFigures(connection, jobNo), rule.vatSystem, rule.typeVat, discount);
}

Result SaveLine(const db::Connection& c, const QString& jobNo, const Line& line, const TotalsRule& rule,
                double lastDiscountPercent)
{
    if (line.code.trimmed().isEmpty())
        return failed(NoCode);
    if (!AreValidLineNumbers(line.qty, line.price, line.discountPercent))
        return failed(BadNumber);
    const bool counted = line.cutStock == QLatin1String("1");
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
        db::CheckWidths(QStringLiteral("service1"), values);
        db::WriteTransaction tx(c);
        // Hold the job (its totals are figured from all its lines) and the
        // part (its stock from all its movements) before reading either, so
        // that two workstations cannot both take the last unit or write
        // totals that miss the other's line. (SQLite holds the whole file.)
        db::LockRow(c, QStringLiteral("service"), QStringLiteral("SERV_NO"), jobNo);
        if (counted)
            db::LockRow(c, QStringLiteral("part"), QStringLiteral("PRO_NO"), line.code);
        if (counted) {
            double available = StockOnHand(c, line.code);
            if (line.autoId > 0) {
                // The line's own stored quantity goes back to stock while it is changed.
                QSqlQuery old = db::Run(c,
                                        QStringLiteral("select SPR_NO, QTY, STK_POST from service1 where AUTO = :a"),
                                        {{QStringLiteral(":a"), line.autoId}});
                if (old.next() && old.value(0).toString() == line.code && old.value(2).toDouble() == 1.0)
                    available += old.value(1).toDouble();
            }
            if (line.qty > available)
                return failed(NotEnoughStock);
        }
        int autoId = line.autoId;
        if (autoId == 0) {
            autoId = db::InsertReturning(
                         c,
                         QStringLiteral("insert into service1 (serv_no, qty, spr_no, descrip, u_name, warn_term,"
                                        " warn_date, p_peru, disc, sum, tax_rate, cut_stock, stk_post) values"
                                        " (:serv_no, :qty, :spr_no, :descrip, :u_name, :warn_term, :warn_date, :p_peru,"
                                        " :disc, :sum, :tax_rate, :cut_stock, :stk_post) returning AUTO"),
                         values)
                         .toInt();
        } else {
            QVariantMap withKey = values;
            withKey.insert(QStringLiteral(":pauto"), autoId);
            db::ExecTouching(c,
                             QStringLiteral("update service1 set serv_no = :serv_no, qty = :qty, spr_no = :spr_no,"
                                            " descrip = :descrip, u_name = :u_name, warn_term = :warn_term,"
                                            " warn_date = :warn_date, p_peru = :p_peru, disc = :disc, sum = :sum,"
                                            " tax_rate = :tax_rate, cut_stock = :cut_stock, stk_post = :stk_post"
                                            " where auto = :pauto"),
                             withKey);
        }
        const JobTotalsResult totals = writeTotals(c, jobNo, rule, lastDiscountPercent);
        tx.commit();
        return Result{true, QString(), totals, autoId};
    } catch (const db::Error& e) {
        return failed(e.kind() == db::Error::Kind::TooLong ? db::SaveFailedMessage : db::LockMessage);
    }
}

Result DeleteLine(const db::Connection& c, const QString& jobNo, int autoId, const TotalsRule& rule,
                  double lastDiscountPercent)
{
    try {
        db::WriteTransaction tx(c);
        db::LockRow(c, QStringLiteral("service"), QStringLiteral("SERV_NO"), jobNo);
        db::ExecTouching(c, QStringLiteral("delete from service1 where auto = :pauto and serv_no = :pserv_no"),
                         {{QStringLiteral(":pauto"), autoId}, {QStringLiteral(":pserv_no"), jobNo}});
        const JobTotalsResult totals = writeTotals(c, jobNo, rule, lastDiscountPercent);
        tx.commit();
        return Result{true, QString(), totals, autoId};
    } catch (const db::Error&) {
        return failed(db::LockMessage);
    }
}

} // namespace joblines
