// bk_racer LOCATION PART ROUNDS: one workstation at full speed. Each round
// adds a walk-in job, two lines (one unit of PART, which counts in stock, and
// a service charge) and returns the job. Prints one line per saved item:
//   job <number>
//   line <job> <auto> <code>
//   refused <job> <message>
//   returned <job>
// so that the test can check that nothing reported saved went missing.
#include "data/Database.h"
#include "service/JobHeader.h"
#include "service/JobLines.h"
#include "ui/Dialogs.h"
#include "app/Globals.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
class QuietDialogs : public DialogService {
public:
    void info(const QString& text) override { QTextStream(stderr) << text << Qt::endl; }
    bool question(const QString&) override { return false; }
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString&) override { return false; }
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        QTextStream(stderr) << "usage: bk_racer LOCATION PART ROUNDS [rollback-journal]" << Qt::endl;
        return 2;
    }
    DatabaseFile = QString::fromLocal8Bit(argv[1]);
    const QString part = QString::fromLocal8Bit(argv[2]);
    const int rounds = QString::fromLocal8Bit(argv[3]).toInt();
    if (argc > 4)
        db::SetRollbackJournalEverywhere(true);
    // Generous: several racers queue on one lock at full speed.
    db::SetBusyTimeout(20000);
    QuietDialogs dialogs;
    SetDialogs(&dialogs);
    db::Connection c(QStringLiteral("racer"));
    if (!c.isOpen()) {
        QTextStream(stderr) << c.openError() << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    jobheader::SaveContext ctx;
    ctx.tax = TaxSystem{false, QStringLiteral("SERV"), QLatin1Char('1')};
    ctx.typeVat = QStringLiteral("0");
    ctx.ofNo = QStringLiteral("0");
    const joblines::TotalsRule rule{false, QStringLiteral("0")};
    for (int round = 0; round < rounds; ++round) {
        jobheader::Header h;
        h.servDate = h.evalDate = QStringLiteral("15/01/2567");
        h.finiDate = h.recvDate = h.dueDate = h.nextDate = QStringLiteral("  /  /    ");
        h.nextTime = QStringLiteral("  :  ");
        h.custName = QStringLiteral("ลูกค้า %1").arg(round);
        h.custCre = QStringLiteral("สด");
        const jobheader::Outcome job = jobheader::SaveHeader(c, QString(), h, ctx);
        if (!job.saved)
            continue;
        out << "job " << job.jobNo << Qt::endl;
        const joblines::Line lines[] = {
            {0, part, QStringLiteral("อะไหล่"), QStringLiteral("ชิ้น"), 1, 100.25, 0, 0, QStringLiteral("1")},
            {0, QStringLiteral("S01"), QStringLiteral("ค่าแรง"), QStringLiteral("ครั้ง"), 1, 50.5, 10, 0,
             QStringLiteral("0")},
        };
        for (const joblines::Line& line : lines) {
            const joblines::Result r = joblines::SaveLine(c, job.jobNo, line, rule, 0);
            if (r.saved)
                out << "line " << job.jobNo << ' ' << r.autoId << ' ' << line.code << Qt::endl;
            else
                out << "refused " << job.jobNo << ' ' << r.message << Qt::endl;
        }
        h.recvDate = h.finiDate = QStringLiteral("16/01/2567");
        h.process = 2;
        const jobheader::Outcome back = jobheader::SaveHeader(c, job.jobNo, h, ctx);
        if (back.saved)
            out << "returned " << job.jobNo << Qt::endl;
    }
    return 0;
}
