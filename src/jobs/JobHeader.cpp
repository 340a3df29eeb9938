/*
 * Checks and saves the header of a job or quotation. SaveHeader runs CheckHeader, works out the
 * due date and looks up the technician. For a new document it hands an insert closure to the
 * numbering code, which calls it with the new number. For an existing one it locks the row in a
 * write transaction, reads the stored terms and technician, refigures the totals from the lines
 * and updates only the columns ownedColumns lists. Database errors become an Outcome holding the
 * user message, and their detail is logged.
 */
#include "jobs/JobHeader.h"
#include "jobs/BillingKey.h"
#include "jobs/JobLines.h"
#include "jobs/JobNumbering.h"
#include "common/NumberText.h"
#include "common/ThaiDate.h"
#include "common/Log.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace jobheader {
namespace {
const QString Cash = QStringLiteral("สด");

struct Technician {
    QString code;
    double percent = 0;
};

// A name that is not found gives no code and no commission, never the rate
// of an earlier lookup.
Technician findTechnician(const db::Connection& c, const QString& name)
{
    // Only the first matching row counts: the code is column 0 and the commission rate is column
    // 2.
    QSqlQuery q = db::Run(c, QStringLiteral("select mak_no, mak_name, mak_com from maker where mak_name = :q_t_name"),
                          {{QStringLiteral(":q_t_name"), name}});
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(2).toDouble()};
}

// The columns the job screen owns, written on every save.
QVariantMap ownedColumns(const jobs::JobTables& tables, const Header& h, const SaveContext& ctx,
                         const Technician& tech, const JobTotalsResult& t, const QString& jobNo,
                         const QString& custNo, const QString& dueDate)
{
    // Under VAT the whole-job discount is stored as 0. PBILL is refigured on every save from the
    // return date, the number and the customer.
    QVariantMap columns = {
        {QStringLiteral(":PBILL"), JobBillingKey(h.recvDate, jobNo, custNo)},
        {QStringLiteral(":OF_NO"), ctx.ofNo},
        {QStringLiteral(":SERV_DATE"), h.servDate},
        {QStringLiteral(":CUST_NO"), custNo},
        {QStringLiteral(":CUST_NAME"), h.custName},
        {QStringLiteral(":CUST_CRE"), h.custCre},
        {QStringLiteral(":DISCOUNT"), ctx.tax.vat ? 0.0 : h.discount},
        {QStringLiteral(":SDISC"), ctx.lastDiscountPercent},
        {QStringLiteral(":TAX"), t.vatRate},
        {QStringLiteral(":STAX"), t.vat},
        {QStringLiteral(":TYPE"), h.type},
        {QStringLiteral(":BRAND"), h.brand},
        {QStringLiteral(":MODEL"), h.model},
        {QStringLiteral(":SER_NO1"), h.serNo1},
        {QStringLiteral(":SER_NO2"), h.serNo2},
        {QStringLiteral(":STATUS"), h.status},
        {QStringLiteral(":DAMAGE"), h.damage},
        {QStringLiteral(":MAKER_NO"), tech.code},
        {QStringLiteral(":MAKER_NAME"), h.makerName},
        {QStringLiteral(":MAKER_PERC"), tech.percent},
        {QStringLiteral(":FOR_MAKER"), TechnicianCommission(tech.percent, t.sum)},
        {QStringLiteral(":EVAL_DATE"), h.evalDate},
        {QStringLiteral(":FINI_DATE"), h.finiDate},
        {QStringLiteral(":RECV_DATE"), h.recvDate},
        {QStringLiteral(":DUE_DATE"), dueDate},
        {QStringLiteral(":NEXT_DATE"), h.nextDate},
        {QStringLiteral(":NEXT_TIME"), h.nextTime},
        {QStringLiteral(":NEXT_SERV"), h.nextServ},
        {QStringLiteral(":SUM"), t.sum},
        {QStringLiteral(":TOTAL"), t.total},
        {QStringLiteral(":PROCESS"), h.process},
        {QStringLiteral(":REM"), h.rem},
    };
    // REM2 is written only where the tables keep inspection notes, so elsewhere an update leaves
    // it as stored.
    if (tables.keepsInspection())
        columns.insert(QStringLiteral(":REM2"), h.rem2);
    return columns;
}

// Builds the SET clause from the placeholder names: {":SUM", ":TAX"} gives "SUM = :SUM, TAX =
// :TAX". Every key must therefore be a column name behind its colon.
QString setList(const QVariantMap& values)
{
    QStringList sets;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        sets << it.key().mid(1) + QStringLiteral(" = ") + it.key();
    return sets.join(QStringLiteral(", "));
}

void insertWalkInCustomer(const db::Connection& c, const Header& h, const QString& code)
{
    const QVariantMap row = {
        {QStringLiteral(":CUST_NO"), code},         {QStringLiteral(":CUST_NAME"), h.custName},
        {QStringLiteral(":CUST_ADD1"), h.custAdd1}, {QStringLiteral(":CUST_ADD2"), h.custAdd2},
        {QStringLiteral(":CUST_ADD4"), h.custAdd4}, {QStringLiteral(":CUST_TEL"), h.custTel},
        {QStringLiteral(":CUST_MOBILE"), h.custMobile}, {QStringLiteral(":CUST_CRE"), h.custCre},
    };
    db::CheckWidths(QStringLiteral("customer"), row);
    QStringList columns;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        columns << it.key().mid(1);
    // The column list and the placeholder list both come from the same map in its key order, so
    // each value lands in its own column.
    db::Exec(c, QStringLiteral("insert into customer (%1) values (%2)")
                    .arg(columns.join(QStringLiteral(", ")), QStringList(row.keys()).join(QStringLiteral(", "))),
             row);
}
} // namespace

bool IsAppointmentTime(const QString& time)
{
    const QString t = time.trimmed();
    // A blank box trims to ":" and counts as no appointment.
    if (t.isEmpty() || t == QLatin1String(":"))
        return true;
    // Hours 00-23 and minutes 00-59: "23:59" passes, while "24:00" and "9:30" do not.
    static const QRegularExpression clock(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    return clock.match(time).hasMatch();
}

QString CheckHeader(const Header& h)
{
    // The service date is required. The other dates may be blank or the blank-date text. The
    // checks run in this order, and only the first problem is reported.
    if (!IsThaiDate(h.servDate))
        return DateWrong;
    for (const QString& date : {h.evalDate, h.finiDate, h.recvDate, h.dueDate, h.nextDate})
        if (date != BlankDateText && !date.trimmed().isEmpty() && !IsThaiDate(date))
            return DateWrong;
    if (!IsAppointmentTime(h.nextTime))
        return TimeWrong;
    // A job with process 2 must carry a valid return date.
    if (h.process == 2 && !IsThaiDate(h.recvDate))
        return ReturnDateNeeded;
    if (h.discount < 0)
        return QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
    return {};
}

QString NextCustomerCode(const db::Connection& connection)
{
    // Assigned codes are 5 digits; typed codes of other forms are passed over.
    const QString last = db::Value(connection,
                                   QStringLiteral("select max(CUST_NO) from customer"
                                                  " where CUST_NO between '00000' and '99999'"))
                             .toString();
    // Example: a highest code of "00042" gives 43, padded to "00043". A highest code of 99999
    // gives 100000, past the range, so the empty code tells the caller that none are left.
    const int next = last.trimmed().toInt() + 1;
    return next > 99999 ? QString() : PadZero(QString::number(next), 5);
}

Outcome SaveHeader(const db::Connection& c, const jobs::JobTables& tables, const QString& existingJobNo,
                   const Header& h, const SaveContext& ctx, const numbering::FirstNumberQuestion& askFirstNumber)
{
    auto failed = [](QStringList messages) {
        Outcome out;
        out.messages = std::move(messages);
        return out;
    };
    const QString problem = CheckHeader(h);
    if (!problem.isEmpty())
        return failed({problem});
    const bool adding = existingJobNo.isEmpty();
    // A valid return date fixes the due date from the credit terms. Otherwise the typed due date
    // is kept.
    const QString dueDate = IsThaiDate(h.recvDate) ? DueDateText(h.recvDate, h.custCre) : h.dueDate;
    const joblines::TotalsRule rule{ctx.tax.vat, ctx.typeVat};

    try {
        const Technician tech = findTechnician(c, h.makerName);
        if (adding) {
            Outcome out;
            // InsertWithNewNumber calls this with the number it picks. out is filled through the
            // capture, so custNo and totals reach the caller only from here.
            auto insert = [&](const QString& number) {
                out.custNo = h.custNo.trimmed();
                if (out.custNo.isEmpty() && tables.walkInGetsCustomerRow()) {
                    // A walk-in customer gets a code and a row of their own, so the
                    // next walk-in's jobs never share a billing group with theirs.
                    out.custNo = NextCustomerCode(c);
                    if (out.custNo.isEmpty())
                        throw db::Error(db::Error::Kind::Other, QStringLiteral("customer codes used up"));
                    insertWalkInCustomer(c, h, out.custNo);
                }
                // A new document has no lines yet, so the totals come from an empty list and the
                // header discount.
                const JobTotalsResult t =
                    ComputeJobTotals({}, ctx.tax.vat, ctx.typeVat, ctx.tax.vat ? 0.0 : h.discount);
                QVariantMap values = ownedColumns(tables, h, ctx, tech, t, number, out.custNo, dueDate);
                values.insert(QLatin1Char(':') + tables.key(), number);
                // FG_OK starts at 1 for cash terms and at 0 for any other terms.
                values.insert(QStringLiteral(":FG_OK"), h.custCre == Cash ? 1 : 0);
                // Columns the screen does not own are set empty or zero here, once. Later updates
                // list only owned columns and leave these as stored.
                for (const char* empty : {"COLOR", "LOCATE", "RECIEVE_NO", "FP", "F_OK", "WARN_TERM", "WARN_DATE"})
                    values.insert(QLatin1Char(':') + QLatin1String(empty), QString());
                if (!tables.keepsInspection())
                    values.insert(QStringLiteral(":REM2"), QString());
                for (const char* zero : {"EARNEST", "SERVICE", "SPART"})
                    values.insert(QLatin1Char(':') + QLatin1String(zero), 0.0);
                values.insert(QStringLiteral(":SPR_NO"), QStringLiteral("0"));
                values.insert(QStringLiteral(":TYPE_BUSINESS"), QStringLiteral("0"));
                db::CheckWidths(tables.header(), values);
                QStringList columns;
                for (auto it = values.cbegin(); it != values.cend(); ++it)
                    columns << it.key().mid(1);
                db::Exec(c,
                         QStringLiteral(" insert into %1 (%2) values (%3)")
                             .arg(tables.header(), columns.join(QStringLiteral(", ")),
                                  QStringList(values.keys()).join(QStringLiteral(", "))),
                         values);
                out.totals = t;
            };
            const numbering::Outcome numbered =
                numbering::InsertWithNewNumber(c, tables, ctx.tax.head(), askFirstNumber, insert);
            // An empty number means no document was added, and the numbering messages are passed
            // on.
            if (numbered.number.isEmpty())
                return failed(numbered.messages);
            out.saved = true;
            out.jobNo = numbered.number;
            out.dueDate = dueDate;
            return out;
        }

        // From here an existing document is updated. Nothing is committed unless every step below
        // succeeds.
        db::WriteTransaction tx(c);
        // The totals below are figured from the lines: hold the job so that no
        // other workstation adds a line before this update commits.
        db::LockRow(c, tables.header(), tables.key(), existingJobNo);
        QSqlQuery stored = db::Run(c,
                                   QStringLiteral("select CUST_CRE, FG_OK, MAKER_NAME, MAKER_NO, MAKER_PERC from %1"
                                                  " where %2 = :n")
                                       .arg(tables.header(), tables.key()),
                                   {{QStringLiteral(":n"), existingJobNo}});
        // A document deleted meanwhile is reported as a missing row through the catch below.
        if (!stored.next())
            throw db::Error(db::Error::Kind::RowMissing, existingJobNo);
        // A technician no longer in the register (renamed, removed) keeps the
        // code and rate stored with the job while the name is left as it is.
        Technician kept = tech;
        // The stored code and rate are kept only when the lookup found nothing and the typed name
        // equals the stored MAKER_NAME. A new unknown name gets no code and no rate.
        if (kept.code.isEmpty() && !h.makerName.isEmpty() && stored.value(2).toString() == h.makerName)
            kept = {stored.value(3).toString(), stored.value(4).toDouble()};
        // The paid mark follows the terms only when they change, so a job
        // collected through billing never turns back into a debt.
        const int fgOk = stored.value(0).toString() == h.custCre ? stored.value(1).toInt() : (h.custCre == Cash ? 1 : 0);
        const double discount = ctx.tax.vat ? 0.0 : h.discount;
        const JobTotalsResult t =
            ComputeJobTotals(joblines::LineFigures(c, tables, existingJobNo), ctx.tax.vat, ctx.typeVat, discount);
        // An update never creates a walk-in customer row, so a blank code is stored blank.
        const QString custNo = h.custNo.trimmed();
        QVariantMap values = ownedColumns(tables, h, ctx, kept, t, existingJobNo, custNo, dueDate);
        // Example: stored terms "สด" with FG_OK 1, changed to credit terms, give 0. If the terms
        // are unchanged, a stored 2 stays 2.
        values.insert(QStringLiteral(":FG_OK"), fgOk);
        db::CheckWidths(tables.header(), values);
        // The SET list is built before :pserv_no is added, so the key placeholder is bound but
        // never assigned.
        const QString sets = setList(values);
        values.insert(QStringLiteral(":pserv_no"), existingJobNo);
        db::ExecTouching(
            c, QStringLiteral(" update %1 set %2 where %3 = :pserv_no").arg(tables.header(), sets, tables.key()),
            values);
        tx.commit();
        return Outcome{true, existingJobNo, custNo, dueDate, t, {}};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "saving the header of" << existingJobNo << "in" << tables.header() << "failed:"
                               << e.detail();
        Outcome out = failed({e.userMessage()});
        // Only a commit whose result is unknown is flagged, so the screen can show what was
        // actually stored.
        out.outcomeUnknown = e.kind() == db::Error::Kind::CommitUnknown;
        return out;
    }
}

} // namespace jobheader
