/*
 * Loads everything a job's documents need from the database into one JobRecord, and provides the
 * text and number readers the documents use on its rows. LoadJob reads the job header first and
 * stops with NoSuchJob when there is none. Otherwise it fills the lines, the work items when the
 * tables have a job sheet, the customer when CUST_NO is set, and the single settings and shop
 * rows. A db::Error at any step is logged and turned into a message in `problem`, with no record
 * returned.
 */
#include "documents/JobRecord.h"
#include "ui/Failures.h"

namespace documents {

QString JobRecord::text(const print::Row& row, const char* column)
{
    const QVariant v = row.value(QString::fromLatin1(column));
    // A null value gives an empty string rather than any text form of null.
    return v.isNull() ? QString() : v.toString();
}

double JobRecord::number(const print::Row& row, const char* column, double fallback)
{
    bool ok = false;
    // The conversion's ok flag decides: a value like "12" gives 12, while a non-numeric or null
    // value gives `fallback`.
    const double v = row.value(QString::fromLatin1(column)).toDouble(&ok);
    return ok ? v : fallback;
}

QString NoSuchJob(const QString& jobNo)
{
    return QStringLiteral("ไม่พบงานซ่อมเลขที่ %1 จึงไม่มีเอกสารให้พิมพ์").arg(jobNo);
}

namespace {
// Runs the statement with its named parameters and returns every result row.
QList<print::Row> rows(const db::Connection& c, const QString& sql, const QVariantMap& params = {})
{
    QSqlQuery q = db::Run(c, sql, params);
    return print::RowsFromQuery(q);
}

// Missing rows become an empty Row, so the documents can read any column and simply get empty text
// or the fallback number.
print::Row first(const QList<print::Row>& list) { return list.isEmpty() ? print::Row() : list.first(); }
} // namespace

std::optional<JobRecord> LoadJob(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo,
                                 QString& problem)
{
    try {
        // The job number is bound as a parameter, never pasted into the SQL text.
        const QVariantMap key{{QStringLiteral(":no"), jobNo}};
        // The table and column names are the program's own (JobTables).
        const QList<print::Row> header =
            rows(connection, QStringLiteral("select * from %1 where %2 = :no").arg(tables.header(), tables.key()), key);
        if (header.isEmpty()) {
            problem = NoSuchJob(jobNo);
            return std::nullopt;
        }
        JobRecord r;
        r.tables = tables;
        r.header = header.first();
        // Lines come ordered by AUTO so documents print them in entry order; the same :no binding
        // is reused.
        r.lines = rows(connection,
                       QStringLiteral("select * from %1 where %2 = :no order by AUTO").arg(tables.lines(), tables.key()),
                       key);
        if (tables.hasJobSheet())
            r.work = rows(connection, QStringLiteral("select * from job where SERV_NO = :no order by JOB_AUTO"), key);
        const QString customerNo = JobRecord::text(r.header, "CUST_NO");
        // A blank or whitespace CUST_NO skips the query and leaves customer empty.
        if (!customerNo.trimmed().isEmpty())
            r.customer = first(rows(connection, QStringLiteral("select * from customer where CUST_NO = :c"),
                                    {{QStringLiteral(":c"), customerNo}}));
        // Only the first row of sevrsys and shopsys is used; an empty table leaves the row empty.
        r.settings = first(rows(connection, QStringLiteral("select * from sevrsys")));
        r.shop = first(rows(connection, QStringLiteral("select * from shopsys")));
        return r;
    } catch (const db::Error& e) {
        problem = failures::Logged(QStringLiteral("ไม่สามารถอ่านข้อมูลงานซ่อม %1 ได้").arg(jobNo), e);
        return std::nullopt;
    }
}

} // namespace documents
