/*
 * Lists returned jobs from the service table for billing and collection. ListJobs picks jobs whose
 * due date lies in a range, filtered by the tax-system digit of the job number and by FG_OK state,
 * and orders them by billing key (PBILL). GroupJobs and GroupOf give one key's jobs, either from
 * the database or from a list already read. SaveState moves chosen jobs to a new state, and the
 * last two functions turn a billing key into a note number and a month caption. Every query
 * selects JobColumns, so jobsOf can read the results of any of them.
 */
#include "jobs/Collection.h"
#include "common/Money.h"
#include "common/ThaiDate.h"

namespace collection {

namespace {

// jobsOf reads these columns by position, so their order here must match its indices 0 to 8.
const QString JobColumns =
    QStringLiteral("SERV_NO, PBILL, CUST_NO, CUST_NAME, SERV_DATE, DUE_DATE, TOTAL, FG_OK, FG_BILL");

QList<Job> jobsOf(QSqlQuery& q)
{
    QList<Job> jobs;
    while (q.next()) {
        Job j;
        j.servNo = q.value(0).toString();
        j.billingKey = q.value(1).toString();
        j.custNo = q.value(2).toString();
        j.custName = q.value(3).toString();
        j.servDate = q.value(4).toString();
        j.dueDate = q.value(5).toString();
        j.total = q.value(6).toDouble();
        j.state = q.value(7).toInt();
        // Only FG_BILL equal to "1" after trimming marks a job as billed apart; a null, blank or
        // other value does not.
        j.billedApart = q.value(8).toString().trimmed() == QLatin1String("1");
        jobs.append(j);
    }
    return jobs;
}

QVariantMap rangeParams(const Criteria& criteria)
{
    return {{QStringLiteral(":from"), YmdOf(criteria.from)},
            {QStringLiteral(":to"), YmdOf(criteria.to)},
            {QStringLiteral(":state"), criteria.state}};
}

} // namespace

Statement ListStatement(const Criteria& criteria)
{
    QVariantMap params = rangeParams(criteria);
    params.insert(QStringLiteral(":type"), criteria.type);
    // The stored DUE_DATE (through YmdSql) and the bounds (through YmdOf) are brought to the same
    // form so that between can compare them. Ordering by PBILL keeps each billing group's jobs
    // together.
    return {QStringLiteral("select %1 from service where %2 between :from and :to"
                           " and substr(SERV_NO, 5, 1) = :type and FG_OK = :state"
                           " order by PBILL, SERV_NO")
                .arg(JobColumns, YmdSql(QStringLiteral("DUE_DATE"))),
            params};
}

Statement GroupStatement(const Criteria& criteria, const QString& billingKey)
{
    QVariantMap params = rangeParams(criteria);
    params.insert(QStringLiteral(":key"), billingKey);
    // coalesce makes a null FG_BILL count as not billed apart, which matches the in-memory test in
    // GroupOf.
    return {QStringLiteral("select %1 from service where PBILL = :key and %2 between :from and :to"
                           " and FG_OK = :state and coalesce(FG_BILL, '') <> '1'"
                           " order by SERV_NO")
                .arg(JobColumns, YmdSql(QStringLiteral("DUE_DATE"))),
            params};
}

QList<Job> ListJobs(const db::Connection& connection, const Criteria& criteria)
{
    const Statement s = ListStatement(criteria);
    QSqlQuery q = db::Run(connection, s.sql, s.params);
    return jobsOf(q);
}

QList<Job> GroupJobs(const db::Connection& connection, const Criteria& criteria, const QString& billingKey)
{
    const Statement s = GroupStatement(criteria, billingKey);
    QSqlQuery q = db::Run(connection, s.sql, s.params);
    return jobsOf(q);
}

QList<Job> GroupOf(const QList<Job>& listed, const QString& billingKey)
{
    QList<Job> group;
    for (const Job& j : listed)
        if (j.billingKey == billingKey && !j.billedApart)
            group.append(j);
    return group;
}

// Runs one query per number and appends the results in the given order. An unknown number adds
// nothing, and a repeated number adds its job again.
QList<Job> ReadJobs(const db::Connection& connection, const QStringList& jobNumbers)
{
    QList<Job> jobs;
    for (const QString& no : jobNumbers) {
        QSqlQuery q = db::Run(connection, QStringLiteral("select %1 from service where SERV_NO = :no").arg(JobColumns),
                              {{QStringLiteral(":no"), no}});
        jobs += jobsOf(q);
    }
    return jobs;
}

qint64 TotalUnits(const QList<Job>& jobs)
{
    // Sums each job's total after money::ShownUnits, so the result is built from per-job values
    // rather than from converting the summed doubles.
    qint64 sum = 0;
    for (const Job& j : jobs)
        sum += money::ShownUnits(j.total);
    return sum;
}

int SaveState(const db::Connection& connection, const QList<Job>& jobs, int listedState, int newState)
{
    // All the updates share one write transaction, which is committed only after every job has
    // been processed.
    db::WriteTransaction tx(connection);
    int changed = 0;
    // The FG_OK = :listed guard skips a job whose state no longer matches the list, and such a job
    // adds nothing to the returned count.
    for (const Job& j : jobs)
        changed += db::Exec(connection,
                            QStringLiteral("update service set FG_OK = :new where SERV_NO = :no and FG_OK = :listed"),
                            {{QStringLiteral(":new"), newState},
                             {QStringLiteral(":no"), j.servNo},
                             {QStringLiteral(":listed"), listedState}});
    tx.commit();
    return changed;
}

QString BillingNoteNumber(const QString& billingKey)
{
    const QString k = billingKey;
    // Splits the key the way JobBillingKey builds it: "067031C0001" prints as "0-67-03-1-C0001".
    // mid(6, 5) keeps at most five characters of the customer code.
    return k.mid(0, 1) + QLatin1Char('-') + k.mid(1, 2) + QLatin1Char('-') + k.mid(3, 2) + QLatin1Char('-') +
           k.mid(5, 1) + QLatin1Char('-') + k.mid(6, 5);
}

QString BillingMonthCaption(const QString& billingKey)
{
    static const char* const months[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม",   "เมษายน",  "พฤษภาคม",  "มิถุนายน",
                                         "กรกฎาคม", "สิงหาคม",   "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"};
    const QString mm = billingKey.mid(3, 2);
    // The loop matches "01" to "11"; any other month text, "12" included, keeps index 11. For "03"
    // the index is 2, and the year digits after "25" give "2567" for "67".
    int index = 11;
    for (int m = 1; m <= 11; ++m)
        if (mm == QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')))
            index = m - 1;
    return QStringLiteral("เดือน ") + QString::fromUtf8(months[index]) + QStringLiteral(" พ.ศ. 25") +
           billingKey.mid(1, 2);
}

} // namespace collection
