#include "ShopFixture.h"
#include "print/Exporters.h"

// A document's options on the command line: the key and the document's own
// options reach its build as given; a missing required one stops with its
// message before anything is read.
class DocumentOptionsTest : public ShopFixture {
protected:
    documents::Request seen;

    void SetUp() override
    {
        ShopFixture::SetUp();
        documents::Definition d;
        d.name = QStringLiteral("options-probe");
        d.caption = QStringLiteral("ทดสอบ");
        d.key = {};
        d.options = {{QStringLiteral("--from"), QStringLiteral("DATE"), true, QStringLiteral("ระบุวันที่เริ่มด้วย --from")},
                     {QStringLiteral("--state"), QStringLiteral("S"), false, {}}};
        d.build = [this](const db::Connection&, const documents::Request& request) -> documents::Built {
            seen = request;
            return {print::Document{}, {}};
        };
        documents::Register(d);
        documents::RegisterExporters();
    }
};

TEST_F(DocumentOptionsTest, OptionsReachTheBuildAndAMissingRequiredOneStops)
{
    const print::Exporter* e = print::FindExporter(QStringLiteral("options-probe"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->usage, QStringLiteral("--from DATE [--state S]   (ทดสอบ)"));

    QString problem;
    EXPECT_FALSE(e->build({QStringLiteral("--state"), QStringLiteral("1")}, problem));
    EXPECT_EQ(problem, QStringLiteral("ระบุวันที่เริ่มด้วย --from"));

    problem.clear();
    EXPECT_FALSE(e->build({QStringLiteral("--from"), QStringLiteral("  ")}, problem));
    EXPECT_EQ(problem, QStringLiteral("ระบุวันที่เริ่มด้วย --from"));

    // Blanks and all: the document decides what a blank means (a name is
    // matched exactly).
    problem.clear();
    ASSERT_TRUE(e->build({QStringLiteral("--from"), QStringLiteral(" 01/02/2545 ")}, problem)) << problem.toStdString();
    EXPECT_EQ(seen.option(QStringLiteral("--from")), QStringLiteral(" 01/02/2545 "));
    EXPECT_FALSE(seen.options.contains(QStringLiteral("--state")));
    EXPECT_TRUE(seen.key.isEmpty());
}

TEST_F(DocumentOptionsTest, AJobDocumentStillAsksForItsJob)
{
    QString problem;
    EXPECT_FALSE(print::FindExporter(QStringLiteral("job-sheet"))->build({}, problem));
    EXPECT_EQ(problem, QStringLiteral("ระบุเลขที่งานซ่อมด้วย --job"));
}
