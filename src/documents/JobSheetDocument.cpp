/*
 * Builds the job sheet, with the job's work items as its lines, in two layouts. JobSheetDocument
 * puts the title, the shop, the item and the column headings in the page header, one detail row
 * per work item, and the signatures in the page footer. Trjob2 also adds the technician and
 * customer rows and reserves the lower half of a Letter page through the bottom margin. The header
 * helpers read the job's header row directly as fixed text, while the detail band uses fields of
 * the work rows passed to Build. The definition refuses jobs with no work items.
 */
#include "documents/JobSheetDocument.h"
#include "documents/DocumentPictures.h"
#include "documents/HeadingLines.h"
#include "documents/PartsRequisition.h"
#include "documents/Sheet.h"

using namespace print;

namespace documents {

JobSheetKind JobSheetKindOf(const QString& prnJob)
{
    // Only "0", after trimming, selects Trjob1; an empty PRN_JOB selects Trjob2.
    return prnJob.trimmed() == QLatin1String("0") ? JobSheetKind::Trjob1 : JobSheetKind::Trjob2;
}

namespace {

// The left margin of every block, in millimetres.
constexpr double Edge = 12;

// Captions printed on a form too go through data().
Value fixed(const QString& text) { return Fixed(text); }

// Title, number, date, logo and the shop's lines, as the half-page intake
// receipts print them.
void heading(const JobRecord& job, const Sheet& s)
{
    // Values are read from the header row now and printed as fixed text, because the report's data
    // rows are the work items, not the header.
    const auto field = [&job](const char* column) { return Fixed(JobRecord::text(job.header, column)); };
    s.data(QStringLiteral("title"), Edge, 2, 60, fixed(QStringLiteral("ใบงาน")), Font(18, true));
    s.caption(QStringLiteral("number.caption"), 138, 2, 18, QStringLiteral("เลขที่"), Font(14, true, Align::Right));
    s.data(QStringLiteral("job.no"), 158, 2, 31, field("SERV_NO"), Font(14, false, Align::Right));
    s.caption(QStringLiteral("date.caption"), 146, 9, 15, QStringLiteral("วันที่"), Font(14, true, Align::Right));
    s.data(QStringLiteral("job.date"), 162, 9, 27, field("SERV_DATE"), Font(14, false, Align::Right));
    const QString logo = LogoPicture(JobRecord::number(job.settings, "LOGO") != 0);
    if (!logo.isEmpty())
        s.band->picture(QStringLiteral("logo"), {Edge, 10, 20, 20}, Fixed(logo));
    // With the logo at 12 (20 mm wide), the shop lines start at 37, 5 mm after it.
    const double left = logo.isEmpty() ? Edge : 37;
    s.data(QStringLiteral("shop.name"), left, 12, 144 - left, Fixed(JobRecord::text(job.shop, "OF_NAME").trimmed()),
           Font(16));
    s.data(QStringLiteral("shop.address"), left, 19.2, 189 - left, Fixed(ShopAddressLine(job.shop, true)), Font(12));
    s.data(QStringLiteral("shop.contact"), left, 24.8, 189 - left, Fixed(ShopContactLine(job.shop)), Font(12));
}

// The technician and the customer (the second layout only); returns where
// the work block starts.
double people(const JobRecord& job, const Sheet& s)
{
    const auto field = [&job](const char* column) { return Fixed(JobRecord::text(job.header, column)); };
    s.data(QStringLiteral("technician.name.caption"), Edge, 31, 16, fixed(QStringLiteral("ชื่อช่าง")), Font(14, true));
    s.data(QStringLiteral("technician.name"), Edge + 17, 31, 100, field("MAKER_NAME"));
    s.caption(QStringLiteral("technician.caption"), 138, 31, 18, QStringLiteral("รหัสช่าง"), Font(14, true, Align::Right));
    s.data(QStringLiteral("technician"), 158, 31, 31, field("MAKER_NO"), Font(14, false, Align::Right));
    s.rule(QStringLiteral("technician.rule"), Edge, 37.2, 189);
    s.caption(QStringLiteral("customer.caption"), Edge, 38.5, 12, QStringLiteral("ลูกค้า"));
    s.data(QStringLiteral("customer.name"), Edge + 13, 38.5, 112, field("CUST_NAME"));
    s.caption(QStringLiteral("customer.no.caption"), 138, 38.5, 18, QStringLiteral("รหัสลูกค้า"), Font(14, true, Align::Right));
    s.data(QStringLiteral("customer.no"), 158, 38.5, 31, field("CUST_NO"), Font(14, false, Align::Right));
    s.data(QStringLiteral("customer.line1"), Edge, 44.5, 177, Fixed(CustomerLine1(job.customer)), Font(12));
    s.data(QStringLiteral("customer.line2"), Edge, 49.5, 177, Fixed(CustomerLine2(job.customer)), Font(12));
    // The fixed bottom of the customer lines (49.5 plus their height), used as the work block's
    // top.
    return 55;
}

// The work block's heading, the item, and the column headings; returns the
// header's height.
double workBlock(const JobRecord& job, const Sheet& s, double top, bool ruleBeside)
{
    const auto field = [&job](const char* column) { return Fixed(JobRecord::text(job.header, column)); };
    s.caption(QStringLiteral("work.heading"), Edge, top, 82, QStringLiteral("รายละเอียดงานที่ต้องตรวจ / บริการ"),
              Font(16, true));
    if (ruleBeside)
        s.rule(QStringLiteral("work.rule"), 96, top + 3.5, 189);
    const double y1 = top + 7, y2 = top + 13;
    s.data(QStringLiteral("number.item.caption"), Edge, y1, 17, fixed(QStringLiteral("หมายเลข")), Font(14, true));
    s.data(QStringLiteral("item.number"), Edge + 18, y1, 58, field("SER_NO1"));
    s.data(QStringLiteral("type.caption"), 90, y1, 11, fixed(QStringLiteral("สินค้า")), Font(14, true));
    s.data(QStringLiteral("item.type"), 102, y1, 87, field("TYPE"));
    s.data(QStringLiteral("brand.caption"), Edge, y2, 9, fixed(QStringLiteral("ยี่ห้อ")), Font(14, true));
    s.data(QStringLiteral("item.brand"), Edge + 10, y2, 66, field("BRAND"));
    s.data(QStringLiteral("model.caption"), 90, y2, 6, fixed(QStringLiteral("รุ่น")), Font(14, true));
    s.data(QStringLiteral("item.model"), 97, y2, 92, field("MODEL"));
    const double y3 = top + 19.5;
    s.data(QStringLiteral("heading.no"), Edge, y3, 14, fixed(QStringLiteral("ลำดับ")), Font(14, true, Align::Center, true));
    s.data(QStringLiteral("heading.code"), 28, y3, 20, fixed(QStringLiteral("รหัสงาน")), Font(14, true, Align::Left, true));
    s.data(QStringLiteral("heading.name"), 50, y3, 139, fixed(QStringLiteral("ชื่องาน")), Font(14, true, Align::Left, true));
    // The header height is top + 26: 59 for Trjob1 (top 33) and 81 for Trjob2 (top 55).
    return y3 + 6.5;
}

void lines(Band& detail)
{
    // Each work row takes 6 mm. The three boxes line up with the column headings at 12, 28 and 50,
    // and shrinkToFit keeps long names on one line.
    detail.height = 6;
    TextStyle s = Font(14);
    s.shrinkToFit = true;
    TextStyle centred = s;
    centred.align = Align::Center;
    detail.text(QStringLiteral("line.no"), {Edge, 0, 14, LineHeight(14)}, RowNumber(), centred)
        .text(QStringLiteral("line.code"), {28, 0, 20, LineHeight(14)}, Field(QStringLiteral("JOB_NO")), s)
        .text(QStringLiteral("line.name"), {50, 0, 139, LineHeight(14)}, Field(QStringLiteral("JOB_NAME")), s);
}

void signatures(const JobRecord& job, const Sheet& s, JobSheetKind kind)
{
    // The technician's name is printed in parentheses; an empty MAKER_NAME prints "()".
    const QString maker = QLatin1Char('(') + JobRecord::text(job.header, "MAKER_NAME") + QLatin1Char(')');
    s.rule(QStringLiteral("signature.orderer.line"), 20, 9, 80);
    s.data(QStringLiteral("signature.orderer"), 20, 10.5, 60, fixed(QStringLiteral("ผู้สั่งงาน")), Font(14, true, Align::Center));
    // Only Trjob1 on blank paper prints this caption.
    if (kind == JobSheetKind::Trjob1 && s.frames) {
        // A box a little taller than one line: the tail of "ฏ" reaches below it.
        TextStyle caption = Font(14, true, Align::Right);
        caption.shrinkToFit = true;
        s.band->text(QStringLiteral("signature.technician.caption"), {86, 4, 48, 7.2},
                     Fixed(QStringLiteral("ช่าง / ผู้ปฏิบัติงาน")), caption);
    }
    s.band->line(QStringLiteral("signature.technician.line"), 135, 9, 189, 9);
    s.data(QStringLiteral("signature.technician"), 135, 10.5, 54, fixed(maker), Font(14, false, Align::Center));
}

} // namespace

Document JobSheetDocument(const JobRecord& job, JobSheetKind kind)
{
    Report r;
    r.documentTitle = QStringLiteral("ใบงาน %1").arg(job.jobNo());
    r.margins = JobDocumentMargins(job.settings, true);
    if (kind == JobSheetKind::Trjob1) {
        r.paper = HalfLetterPaper;
    } else {
        // The printer's paper (Letter in the page model) with the body on its
        // upper half.
        r.paper = LetterPaper;
        // Adding the difference between Letter and half-Letter to the bottom margin keeps the body
        // on the upper half of the Letter page.
        r.margins.bottom += LetterPaper.height() - HalfLetterPaper.height();
    }
    // OnBlankPaper decides frames once, and the footer sheet reuses head.frames so header and
    // footer agree.
    const Sheet head{OnBlankPaper(job), &r.pageHeader};
    heading(job, head);
    if (kind == JobSheetKind::Trjob1) {
        head.rule(QStringLiteral("head.rule"), Edge, 31.5, 189);
        // The header band's height is whatever workBlock returns, so moving any block changes
        // where the lines begin.
        r.pageHeader.height = workBlock(job, head, 33, false);
    } else {
        r.pageHeader.height = workBlock(job, head, people(job, head), true);
    }
    lines(r.detail);
    r.pageFooter.height = 17;
    signatures(job, Sheet{head.frames, &r.pageFooter}, kind);
    return Build(r, job.work);
}

Definition JobSheetDefinition()
{
    Definition d;
    d.name = QStringLiteral("job-sheet");
    d.caption = QStringLiteral("ใบงาน");
    d.firstLayout = 0;
    d.lastLayout = 1;
    d.layoutUsage = QStringLiteral("PRN_JOB, 0 Trjob1, 1 Trjob2");
    d.build = [](const db::Connection& connection, const Request& request) -> Built {
        QString problem;
        const std::optional<JobRecord> job = LoadJob(connection, request.tables, request.key, problem);
        if (!job)
            return {std::nullopt, problem};
        if (job->work.isEmpty())
            return {std::nullopt, NoLinesToPrint};
        // A --layout value of 0 gives Trjob1 and any other value gives Trjob2; without it, PRN_JOB
        // decides.
        const JobSheetKind kind = request.layout ? (*request.layout == 0 ? JobSheetKind::Trjob1 : JobSheetKind::Trjob2)
                                                 : JobSheetKindOf(JobRecord::text(job->settings, "PRN_JOB"));
        return {JobSheetDocument(*job, kind), {}};
    };
    return d;
}

} // namespace documents
