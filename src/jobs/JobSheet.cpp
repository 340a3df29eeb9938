/*
 * Deletes documents and keeps up the job-sheet rows of table job, each write inside its own
 * db::WriteTransaction that is committed only after every statement succeeded. A db::Error is
 * logged with its detail and turned into the message the caller shows; an empty return means
 * success.
 */
#include "jobs/JobSheet.h"
#include "common/Log.h"

namespace jobsheet {

bool HasJobLines(const db::Connection& c, const jobs::JobTables& tables, const QString& jobNo)
{
    return db::Value(c, QStringLiteral("select count(*) from %1 where %2 = :n").arg(tables.lines(), tables.key()),
                     {{QStringLiteral(":n"), jobNo}})
               .toInt()
        > 0;
}

QString DeleteJob(const db::Connection& c, const jobs::JobTables& tables, const QString& jobNo)
{
    try {
        db::WriteTransaction tx(c);
        // The check is repeated inside the transaction so a line another workstation added since
        // the screen looked stops the delete; returning here leaves the transaction uncommitted.
        if (HasJobLines(c, tables, jobNo))
            return HasLines;
        // Job-sheet rows go before the header, both within the same transaction.
        if (tables.hasJobSheet())
            db::Exec(c, QStringLiteral("delete from job where serv_no = :d_no"), {{QStringLiteral(":d_no"), jobNo}});
        db::ExecTouching(c, QStringLiteral(" delete from %1 where %2 = :d_no").arg(tables.header(), tables.key()),
                         {{QStringLiteral(":d_no"), jobNo}});
        tx.commit();
        return {};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "deleting" << jobNo << "from" << tables.header() << "failed:" << e.detail();
        // Only a lock maps to DeleteFailed; every other error shows its own user message.
        return e.kind() == db::Error::Kind::Lock ? DeleteFailed : e.userMessage();
    }
}

QString SaveWork(const db::Connection& c, const QString& jobNo, int jobAuto, const QString& workName)
{
    // A blank or whitespace-only name is refused before any database access.
    if (workName.trimmed().isEmpty())
        return EnterWorkFirst;
    try {
        const QString code = db::Value(c, QStringLiteral("select job_no from job_table where job_name = :q_t_name"),
                                       {{QStringLiteral(":q_t_name"), workName}})
                                 .toString();
        const QVariantMap values = {{QStringLiteral(":pjob_no"), code}, {QStringLiteral(":pjob_name"), workName}};
        // Column widths are checked before the transaction opens, so an over-long name fails
        // without taking a write lock.
        db::CheckWidths(QStringLiteral("job"), values);
        db::WriteTransaction tx(c);
        // A new row is tied to the job by serv_no; an update finds the row by job_auto alone and
        // leaves its serv_no as stored.
        if (jobAuto == 0) {
            QVariantMap row = values;
            row.insert(QStringLiteral(":pserv_no"), jobNo);
            db::Exec(c, QStringLiteral(" insert into job (serv_no, job_no, job_name) values (:pserv_no, :pjob_no, :pjob_name)"),
                     row);
        } else {
            QVariantMap row = values;
            row.insert(QStringLiteral(":pjob_auto"), jobAuto);
            db::ExecTouching(c,
                             QStringLiteral(" update job set job_no = :pjob_no, job_name = :pjob_name"
                                            " where job_auto = :pjob_auto"),
                             row);
        }
        tx.commit();
        return {};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "saving work" << jobAuto << "of job" << jobNo << "failed:" << e.detail();
        return e.userMessage();
    }
}

QString DeleteWork(const db::Connection& c, int jobAuto)
{
    try {
        db::WriteTransaction tx(c);
        db::ExecTouching(c, QStringLiteral(" delete from job where job_auto = :pjob_auto"),
                         {{QStringLiteral(":pjob_auto"), jobAuto}});
        tx.commit();
        return {};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "deleting work" << jobAuto << "failed:" << e.detail();
        return e.userMessage();
    }
}

} // namespace jobsheet
