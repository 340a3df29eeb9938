#include "documents/DocumentRegistry.h"
#include "documents/JobRecord.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "service/JobDocuments.h"
#include "support/FakeDialogs.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

// The job screen's intake receipt opens in the preview the layout its
// PAPER value names, built by the document registry as the command line
// builds it; a job that is not stored opens nothing and says so.
TEST(JobDocumentPreview, TheIntakeReceiptOpensInTheLayoutTheSettingNames)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, CUST_NAME) values ('AB011000001', 'ลูกค้า')"));
    FakeDialogs dialogs;
    print::KeepingPreviewSink preview;
    QStringList dumps;
    for (int paper = 1; paper <= 5; ++paper) {
        OpenJobDocument(IntakeReceiptLayout(paper), QStringLiteral("AB011000001"));
        ASSERT_EQ(preview.documents.size(), paper);
        const documents::Built expected =
            documents::Build(c, QStringLiteral("intake-receipt"), {QStringLiteral("AB011000001"), paper});
        ASSERT_TRUE(expected.document);
        EXPECT_EQ(print::PageDump(preview.documents.last()), print::PageDump(*expected.document)) << "PAPER " << paper;
        EXPECT_FALSE(dumps.contains(print::PageDump(*expected.document))) << "PAPER " << paper;
        dumps << print::PageDump(*expected.document);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());

    OpenJobDocument(JobDocument::TrIn1, QStringLiteral("AB019999999"));
    EXPECT_EQ(preview.documents.size(), 5);
    EXPECT_EQ(dialogs.shown, QStringList({documents::NoSuchJob(QStringLiteral("AB019999999"))}));
}
