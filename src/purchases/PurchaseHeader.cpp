/*
 * Checks a purchase header and writes it as an order0 row, either inserting a newly numbered
 * document or updating an existing one; it also finds suppliers and deletes headers that have no
 * lines. SaveHeader runs CheckHeader and the discount test before touching the database, then
 * works out the due date. A new document goes through numbering::InsertWithNewNumber with an
 * insert closure. An existing one is updated in its own write transaction: the row is locked and
 * the totals are refigured from the stored lines. ownedValues builds the bind map both paths
 * share, and database errors come back as messages rather than escaping.
 */
#include "purchases/PurchaseHeader.h"
#include "data/Rows.h"
#include "purchases/PurchaseTotals.h"
#include "jobs/BillingKey.h"
#include "common/Log.h"
#include "common/ThaiDate.h"

#include <QSqlQuery>

namespace purchases {
namespace {
// One list drives both statements through placeholders and assignments, so each name here needs a
// matching ":NAME" key in ownedValues or the insert and update lack a bound value.
const QString Columns = QStringLiteral(
    "INV_DATE, DUE_DATE, CUST_NO, CUST_NAME, CUST_CARD, CUST_BIRTH, SALE_NO, SALE_NAME, REF_ORDER, CUST_CRE,"
    " CUST_DISC, TAX_RATE, TOTAL, DISCOUNT, TAX, SUM_TOTAL, P_BILL, FG_OK, FG_BILL");

// The columns the screen writes on every save, figured inside the
// transaction (the staff code and the totals are read there).
QVariantMap ownedValues(const db::Connection& c, const PurchaseKind& kind, const QString& invNo, const Header& h,
                        const JobTotalsResult& t, const QString& due)
{
    // The staff code is matched to the typed name case-insensitively and read inside whichever
    // transaction the caller holds.
    const QString saleNo = db::Value(c, QStringLiteral("select SALE_NO from sale where upper(SALE_NAME) = upper(:n)"),
                                     {{QStringLiteral(":n"), h.saleName}})
                               .toString();
    // FG_OK is 1 only when the terms are exactly Cash, and FG_BILL goes back to 0 on every save.
    // TAX_RATE follows the kind (7 for VAT, 0 for flat-rate).
    return {{QStringLiteral(":INV_DATE"), h.date},
            {QStringLiteral(":DUE_DATE"), due},
            {QStringLiteral(":CUST_NO"), h.custNo},
            {QStringLiteral(":CUST_NAME"), h.custName},
            {QStringLiteral(":CUST_CARD"), h.custCard},
            {QStringLiteral(":CUST_BIRTH"), h.custBirth},
            {QStringLiteral(":SALE_NO"), saleNo},
            {QStringLiteral(":SALE_NAME"), h.saleName},
            {QStringLiteral(":REF_ORDER"), h.refOrder},
            {QStringLiteral(":CUST_CRE"), h.terms},
            {QStringLiteral(":CUST_DISC"), h.discount},
            {QStringLiteral(":TAX_RATE"), kind.taxRate()},
            {QStringLiteral(":TOTAL"), t.sum},
            {QStringLiteral(":DISCOUNT"), t.discount},
            {QStringLiteral(":TAX"), t.vat},
            {QStringLiteral(":SUM_TOTAL"), t.total},
            {QStringLiteral(":P_BILL"), PurchaseBillingKey(due, invNo, h.custNo)},
            {QStringLiteral(":FG_OK"), h.terms == Cash ? 1 : 0},
            {QStringLiteral(":FG_BILL"), 0}};
}

// Columns has a space after each comma, hence the trim: "INV_DATE, DUE_DATE" gives ":INV_DATE,
// :DUE_DATE".
QString placeholders(const QString& columns)
{
    QStringList names;
    for (const QString& c : columns.split(QLatin1Char(',')))
        names << QLatin1Char(':') + c.trimmed();
    return names.join(QStringLiteral(", "));
}

// For the update's set list: "INV_DATE, DUE_DATE" gives "INV_DATE = :INV_DATE, DUE_DATE =
// :DUE_DATE".
QString assignments(const QString& columns)
{
    QStringList sets;
    for (const QString& c : columns.split(QLatin1Char(',')))
        sets << c.trimmed() + QStringLiteral(" = :") + c.trimmed();
    return sets.join(QStringLiteral(", "));
}
} // namespace

// The first failing check wins. Text fields are trimmed, so a box of blanks counts as missing,
// while the date is tested as typed.
QString CheckHeader(const Header& h)
{
    if (!IsThaiDate(h.date))
        return DateWrong;
    if (h.terms.trimmed().isEmpty())
        return TermsMissing;
    if (h.saleName.trimmed().isEmpty())
        return StaffMissing;
    if (h.custNo.trimmed().isEmpty())
        return SupplierMissing;
    return {};
}

QString PurchaseBillingKey(const QString& dueDate, const QString& invNo, const QString& custNo)
{
    return JobBillingKey(dueDate, invNo, custNo);
}

// The answer is trimmed before parsing: " 12 " gives only NumberingFailed, while "abc" or an empty
// answer gives all three messages.
QStringList RefusedFirstNumber(const QString& answer)
{
    bool whole = false;
    answer.trimmed().toInt(&whole);
    if (!whole)
        return {numbering::CannotSetNumber, numbering::NumberingFailed, AnswerNotValid};
    return {numbering::NumberingFailed};
}

Outcome SaveHeader(const db::Connection& c, const PurchaseKind& kind, const QString& invNo, const Header& h,
                   const numbering::FirstNumberQuestion& askFirstNumber)
{
    Outcome out;
    const QString problem = CheckHeader(h);
    if (!problem.isEmpty()) {
        out.messages = {problem};
        return out;
    }
    // Written as a negated >= so that a NaN discount, which compares false with everything, is
    // refused along with negatives.
    if (!(h.discount >= 0)) {
        out.messages = {QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")};
        return out;
    }
    // An unknown term gives the document date (DueDateText keeps the start).
    QString due = DueDateText(h.date, h.terms);
    if (due.isEmpty())
        due = h.date;
    out.dueDate = due;
    try {
        // The free-typed fields are checked against order0's column widths before any row is
        // numbered or written.
        db::CheckWidths(QStringLiteral("order0"), {{QStringLiteral(":CUST_NAME"), h.custName},
                                                   {QStringLiteral(":REF_ORDER"), h.refOrder},
                                                   {QStringLiteral(":SALE_NAME"), h.saleName},
                                                   {QStringLiteral(":CUST_CRE"), h.terms}});
        if (invNo.isEmpty()) {
            // A new document has no lines yet.
            const JobTotalsResult totals = PurchaseTotals({}, kind, h.discount);
            // The closure runs with the number being taken and inserts the row under it, with
            // FG_MONEY and EARN starting at 0; the totals are those of an empty document carrying
            // the header discount.
            const numbering::Outcome n = numbering::InsertWithNewNumber(
                c, jobs::JobTables::Purchases(), kind.head(), askFirstNumber,
                [&](const QString& number) {
                    QVariantMap values = ownedValues(c, kind, number, h, totals, due);
                    values.insert(QStringLiteral(":INV_NO"), number);
                    values.insert(QStringLiteral(":INV_TYPE"), QString(kind.digit));
                    db::Exec(c,
                             QStringLiteral("insert into order0 (INV_NO, INV_TYPE, %1, FG_MONEY, EARN)"
                                            " values (:INV_NO, :INV_TYPE, %2, 0, 0)")
                                 .arg(Columns, placeholders(Columns)),
                             values);
                },
                RefusedFirstNumber);
            // An empty number means nothing was inserted: numbering's own messages are shown
            // first, then NotSaved.
            if (n.number.isEmpty()) {
                out.messages = n.messages;
                out.messages << NotSaved;
                return out;
            }
            out.saved = true;
            out.invNo = n.number;
            out.totals = totals;
            return out;
        }
        // The row is locked before PurchaseLineFigures reads the lines, so the totals and the
        // update see the same set of lines.
        db::WriteTransaction tx(c);
        db::LockRow(c, QStringLiteral("order0"), QStringLiteral("INV_NO"), invNo);
        const JobTotalsResult totals = PurchaseTotals(PurchaseLineFigures(c, invNo), kind, h.discount);
        QVariantMap values = ownedValues(c, kind, invNo, h, totals, due);
        values.insert(QStringLiteral(":pinv_no"), invNo);
        db::ExecTouching(c, QStringLiteral("update order0 set %1 where INV_NO = :pinv_no").arg(assignments(Columns)),
                         values);
        tx.commit();
        out.saved = true;
        out.invNo = invNo;
        out.totals = totals;
        return out;
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "saving purchase header" << invNo << "failed:" << e.detail();
        out.messages = {e.userMessage()};
        // Only a commit whose result is unknown sets this; the caller then cannot assume the
        // header was saved or was not.
        out.outcomeUnknown = e.kind() == db::Error::Kind::CommitUnknown;
        return out;
    }
}

QSqlRecord FindSupplier(const db::Connection& c, const QString& text, SupplierBy by)
{
    QString sql;
    QString value = text;
    // An exact code match; limit 1 keeps the result to a single row.
    if (by == SupplierBy::Code) {
        sql = QStringLiteral("select * from supply where CUST_NO = :m order by CUST_NO limit 1");
    } else {
        // The name as typed: the pattern's own characters are escaped.
        for (const char* special : {"!", "%", "_"})
            value.replace(QLatin1String(special), QLatin1Char('!') + QLatin1String(special));
        sql = QStringLiteral("select * from supply where CUST_NAME like :m escape '!' order by CUST_NO limit 1");
    }
    return db::Record(c, sql, {{QStringLiteral(":m"), value}});
}

Deleted DeleteHeader(const db::Connection& c, const QString& invNo)
{
    try {
        db::WriteTransaction tx(c);
        db::LockRow(c, QStringLiteral("order0"), QStringLiteral("INV_NO"), invNo);
        const int lines = db::Value(c, QStringLiteral("select count(*) from order1 where INV_NO = :n"),
                                    {{QStringLiteral(":n"), invNo}}, 0)
                              .toInt();
        // Returning here leaves the transaction uncommitted, so nothing is deleted while order1
        // still holds lines of the document.
        if (lines > 0)
            return {false, HasLines};
        db::ExecTouching(c, QStringLiteral("delete from order0 where INV_NO = :n"), {{QStringLiteral(":n"), invNo}});
        tx.commit();
        return {true, {}};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "deleting purchase header" << invNo << "failed:" << e.detail();
        return {false, e.userMessage()};
    }
}

} // namespace purchases
