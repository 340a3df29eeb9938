// bk_purchase_racer LOCATION ROUNDS: one purchasing workstation at full
// speed. Round r adds a purchase (a new number of head PO663), a line of
// part P1 to it, and a line of part P2 to the shared purchase PO663000001.
// Prints one line per saved item:
//   doc <number>
//   line <number> <auto>
//   refused <number> <message>
#include "data/Database.h"
#include "purchases/PurchaseHeader.h"
#include "purchases/PurchaseLines.h"
#include "Racer.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<racer::Arguments> args = racer::Read(argc, argv, "bk_purchase_racer LOCATION ROUNDS");
    if (!args)
        return 2;
    const int rounds = args->rounds;
    racer::QueueGenerously();
    db::Connection c(QStringLiteral("racer"));
    if (!racer::Opened(c))
        return 1;
    QTextStream out(stdout);
    const purchases::PurchaseKind kind =
        purchases::KindOf(QStringLiteral("0"), QStringLiteral("PO66"), QStringLiteral("PO66"), QStringLiteral("0"));
    for (int round = 0; round < rounds; ++round) {
        purchases::Header h;
        h.date = QStringLiteral("15/01/2567");
        h.terms = QStringLiteral("30 ว.");
        h.saleName = QStringLiteral("สมศรี");
        h.custNo = QStringLiteral("00001");
        h.custName = QStringLiteral("ผู้ขาย %1").arg(round);
        h.discount = 10;
        // The test makes the head's first document: no first number is asked.
        const purchases::Outcome doc = purchases::SaveHeader(c, kind, QString(), h);
        racer::Tell(doc.messages);
        if (!doc.saved)
            continue;
        out << "doc " << doc.invNo << Qt::endl;
        for (const auto& [number, part] : {std::pair{doc.invNo, "P1"}, std::pair{QStringLiteral("PO663000001"), "P2"}}) {
            purchases::Line l;
            l.proNo = QString::fromLatin1(part);
            l.cutStock = QStringLiteral("1");
            l.qty = 1;
            l.unitPrice = 100.25;
            l.discountPercent = 10;
            const purchases::Result r = purchases::SaveLine(c, kind, number, l);
            if (r.saved)
                out << "line " << number << ' ' << r.autoId << Qt::endl;
            else
                out << "refused " << number << ' ' << r.message << Qt::endl;
        }
    }
    return 0;
}
