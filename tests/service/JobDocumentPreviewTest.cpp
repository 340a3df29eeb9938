#include "common/CashDrawer.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "documents/DocumentRegistry.h"
#include "documents/PartsRequisition.h"
#include "documents/JobRecord.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "service/JobDocuments.h"
#include "service/TServ_Pro.h"
#include "support/FakeDialogs.h"
#include "support/TempDataFolder.h"

#include <QAction>
#include <QPushButton>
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

namespace {
class CountingDrawer : public CashDrawer {
public:
    bool open(const QString&, QString*) override
    {
        ++opened;
        return true;
    }
    int opened = 0;
};

// The job screen on a stored job with a line and two work items, the
// preview and the boxes kept.
class JobScreenDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousDrawer = SetDrawer(&drawer);
        UserLevel = 1;
        ServProOpen = false;
        db::Exec(c, QStringLiteral("update sevrsys set COM_PORT = '2'"));
        db::Exec(c, QStringLiteral("insert into service (SERV_NO, CUST_NAME, SUM, TOTAL) values (:n, 'ลูกค้า', 100, 100)"),
                 {{QStringLiteral(":n"), Job}});
        db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, QTY, DESCRIP, P_PERU, SUM) values (:n, 1, 'ค่าแรง', 100, 100)"),
                 {{QStringLiteral(":n"), Job}});
        for (const char* work : {"01", "02"})
            db::Exec(c, QStringLiteral("insert into job (SERV_NO, JOB_NO, JOB_NAME) values (:n, :w, 'ตรวจเช็ก')"),
                     {{QStringLiteral(":n"), Job}, {QStringLiteral(":w"), QLatin1String(work)}});
    }
    void TearDown() override
    {
        SetDrawer(previousDrawer);
        UserLevel = 0;
    }
    std::unique_ptr<TServ_Pro> open()
    {
        ServProOpen = false;
        auto screen = std::make_unique<TServ_Pro>(JobScreenMode::ByDocument);
        screen->show();
        return screen;
    }
    QString expected(const char* name, int layout)
    {
        const documents::Built b = documents::Build(c, QLatin1String(name), {Job, layout});
        return b.document ? print::PageDump(*b.document) : b.problem;
    }

    static inline const QString Job = QStringLiteral("SERV1000001"); // in the flat-rate head
    TempDataFolder folder;
    db::Connection c;
    FakeDialogs dialogs;
    print::KeepingPreviewSink preview;
    CountingDrawer drawer;
    CashDrawer* previousDrawer = nullptr;
};
} // namespace

// "ใบคืน" opens the return slip of the PAPER1 value the settings hold when
// it is pressed, and the cash drawer; a value outside 1-5 opens no slip and
// says so (the drawer still opens).
TEST_F(JobScreenDocuments, TheReturnSlipFollowsPaper1)
{
    auto screen = open();
    ASSERT_EQ(screen->currentJob(), Job);
    for (int paper1 = 1; paper1 <= 5; ++paper1) {
        db::Exec(c, QStringLiteral("update sevrsys set PAPER1 = %1").arg(paper1));
        screen->command(QStringLiteral("ใบคืน"))->trigger();
        ASSERT_EQ(preview.documents.size(), paper1);
        EXPECT_EQ(print::PageDump(preview.documents.last()), expected("return-slip", paper1)) << "PAPER1 " << paper1;
        EXPECT_EQ(drawer.opened, paper1);
    }
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('|').toStdString();
    for (int outside : {0, 6}) {
        db::Exec(c, QStringLiteral("update sevrsys set PAPER1 = %1, PAPER = %1").arg(outside));
        dialogs.shown.clear();
        screen->command(QStringLiteral("ใบคืน"))->trigger();
        screen->command(QStringLiteral("ใบ&รับซ่อม"))->trigger();
        EXPECT_EQ(preview.documents.size(), 5);
        EXPECT_EQ(dialogs.shown, QStringList({NoDocumentLayout, NoDocumentLayout})) << outside;
    }
    EXPECT_EQ(drawer.opened, 7);
}

// "พิมพ์ใบงาน" opens the job sheet PRN_JOB names; a job without work items
// says so and opens nothing.
TEST_F(JobScreenDocuments, TheJobSheetFollowsPrnJob)
{
    const struct {
        const char* prnJob;
        int layout;
    } cases[] = {{"0", 0}, {"1", 1}, {"5", 1}};
    for (const auto& k : cases) {
        db::Exec(c, QStringLiteral("update sevrsys set PRN_JOB = '%1'").arg(QLatin1String(k.prnJob)));
        auto screen = open();
        const qsizetype before = preview.documents.size();
        screen->findChild<QPushButton*>(QStringLiteral("printJobSheet"))->click();
        ASSERT_EQ(preview.documents.size(), before + 1) << k.prnJob;
        EXPECT_EQ(print::PageDump(preview.documents.last()), expected("job-sheet", k.layout)) << k.prnJob;
    }
    db::Exec(c, QStringLiteral("delete from job"));
    auto screen = open();
    const qsizetype before = preview.documents.size();
    screen->findChild<QPushButton*>(QStringLiteral("printJobSheet"))->click();
    EXPECT_EQ(preview.documents.size(), before);
    EXPECT_EQ(dialogs.shown.last(), documents::NoLinesToPrint);
}
