// bk_racer LOCATION ROUNDS: one workstation at full speed. Round r adds a
// walk-in job, a line taking one unit of part P<r> (every racer goes for the
// same unit) to it, a service-charge line to the shared job SERV1000001, and
// returns its job. Prints one line per saved item:
//   job <number>
//   line <job> <auto> <code>
//   refused <job> <message>
//   returned <job>
// so that the test can check that nothing reported saved went missing.
//
// bk_racer LOCATION ROUNDS quotations [rollback-journal]: round r adds a
// walk-in quotation of the flat-rate series and prints
//   quotation <number>
#include "data/Database.h"
#include "jobs/JobHeader.h"
#include "jobs/JobLines.h"
#include "Racer.h"

#include <QCoreApplication>

using racer::Tell;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<racer::Arguments> args =
        racer::Read(argc, argv, "bk_racer LOCATION ROUNDS [quotations] [rollback-journal]");
    if (!args)
        return 2;
    const int rounds = args->rounds;
    const QStringList& options = args->options;
    if (options.contains(QStringLiteral("rollback-journal")))
        db::SetRollbackJournalEverywhere(true);
    racer::QueueGenerously();
    db::Connection c(QStringLiteral("racer"));
    if (!racer::Opened(c))
        return 1;
    QTextStream out(stdout);
    jobheader::SaveContext ctx;
    ctx.tax = TaxSystem{false, QStringLiteral("SERV"), QLatin1Char('1')};
    ctx.typeVat = QStringLiteral("0");
    ctx.ofNo = QStringLiteral("0");
    const joblines::TotalsRule rule{false, QStringLiteral("0")};
    if (options.contains(QStringLiteral("quotations"))) {
        // The test makes the series' first quotation: no first number is asked.
        ctx.tax = TaxSystem{false, QStringLiteral("QUOT"), QLatin1Char('1')};
        for (int round = 0; round < rounds; ++round) {
            jobheader::Header h;
            h.servDate = QStringLiteral("15/01/2567");
            h.evalDate = h.finiDate = h.recvDate = h.dueDate = h.nextDate = QStringLiteral("  /  /    ");
            h.nextTime = QStringLiteral("  :  ");
            h.custName = QStringLiteral("ลูกค้า %1").arg(round);
            h.custCre = QStringLiteral("สด");
            const jobheader::Outcome q = jobheader::SaveHeader(c, jobs::JobTables::Quotations(), QString(), h, ctx);
            Tell(q.messages);
            if (q.saved)
                out << "quotation " << q.jobNo << Qt::endl;
        }
        return 0;
    }
    const jobs::JobTables tables = jobs::JobTables::Jobs();
    for (int round = 0; round < rounds; ++round) {
        jobheader::Header h;
        h.servDate = h.evalDate = QStringLiteral("15/01/2567");
        h.finiDate = h.recvDate = h.dueDate = h.nextDate = QStringLiteral("  /  /    ");
        h.nextTime = QStringLiteral("  :  ");
        h.custName = QStringLiteral("ลูกค้า %1").arg(round);
        h.custCre = QStringLiteral("สด");
        // The test makes the head's first job: no first number is asked.
        const jobheader::Outcome job = jobheader::SaveHeader(c, tables, QString(), h, ctx);
        Tell(job.messages);
        if (!job.saved)
            continue;
        out << "job " << job.jobNo << Qt::endl;
        const joblines::Line part{0, QStringLiteral("P%1").arg(round), QStringLiteral("อะไหล่"), QStringLiteral("ชิ้น"),
                                  1, 100.25, 0, 0, QStringLiteral("1")};
        const joblines::Line labour{0, QStringLiteral("S01"), QStringLiteral("ค่าแรง"), QStringLiteral("ครั้ง"), 1, 50.5,
                                    10, 0, QStringLiteral("0")};
        const std::pair<QString, joblines::Line> lines[] = {{job.jobNo, part},
                                                            {QStringLiteral("SERV1000001"), labour}};
        for (const auto& [jobNo, line] : lines) {
            const joblines::Result r = joblines::SaveLine(c, tables, jobNo, line, rule, 0);
            if (r.saved)
                out << "line " << jobNo << ' ' << r.autoId << ' ' << line.code << Qt::endl;
            else
                out << "refused " << jobNo << ' ' << r.message << Qt::endl;
        }
        // The return is saved as the job screen saves it: with the job's
        // customer as shown.
        h.custNo = job.custNo;
        h.recvDate = h.finiDate = QStringLiteral("16/01/2567");
        h.process = 2;
        const jobheader::Outcome back = jobheader::SaveHeader(c, tables, job.jobNo, h, ctx);
        Tell(back.messages);
        if (back.saved)
            out << "returned " << job.jobNo << Qt::endl;
    }
    return 0;
}
