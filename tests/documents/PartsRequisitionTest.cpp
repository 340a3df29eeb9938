/*
 * Checks that parts-requisition lists the stored lines of whichever table pair the request names:
 * the job tables by default, or the quotation tables when jobs::JobTables::Quotations() is passed.
 */
#include "ShopFixture.h"
#include "documents/PartsRequisition.h"
#include "print/PageDump.h"

using namespace documents;

class PartsRequisitionTest : public ShopFixture {};

// The list is built from the stored lines of the table pair asked for, so a
// quotation prints its own lines through the same document.
TEST_F(PartsRequisitionTest, ListsTheStoredLinesOfEitherTablePair)
{
    const print::Document job = document(QStringLiteral("parts-requisition"), FlatJob);
    // The flat job's three lines in stored order, with the second line's 20.00 discount and a
    // total printed with a thousands separator.
    EXPECT_EQ(job.texts("line.code"), QStringList({"P-001", "P-002", "0101"}));
    EXPECT_EQ(job.texts("line.discount"), QStringList({"0.00", "20.00", "0.00"}));
    EXPECT_EQ(job.texts("total"), QStringList({"1,350.00"}));
    EXPECT_EQ(job.texts("technician"), QStringList({"ช่างเอก"}));

    // Inserts a quotation header and one line under the same number.
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO, MAKER_NAME) values ('QT011000001', 'ช่างบี')"));
    db::Exec(c, QStringLiteral("insert into quo_serv1 (SERV_NO, QTY, SPR_NO, DESCRIP, P_PERU, SUM)"
                               " values ('QT011000001', 2, 'P-010', 'รีเลย์', 250, 500)"));
    // Built through documents::Build with the quotation tables named in the request.
    const Built quotation =
        documents::Build(c, QStringLiteral("parts-requisition"),
                         {QStringLiteral("QT011000001"), std::nullopt, jobs::JobTables::Quotations()});
    ASSERT_TRUE(quotation.document) << quotation.problem.toStdString();
    EXPECT_EQ(quotation.document->texts("line.code"), QStringList({"P-010"}));
    EXPECT_EQ(quotation.document->texts("job.no"), QStringList({"QT011000001"}));

    // The walk-in job has no parts lines, and with the default tables the quotation's number is
    // not found as a job.
    EXPECT_EQ(build(QStringLiteral("parts-requisition"), WalkInJob).problem, NoLinesToPrint);
    EXPECT_EQ(build(QStringLiteral("parts-requisition"), QStringLiteral("QT011000001")).problem,
              NoSuchJob(QStringLiteral("QT011000001")));
}
