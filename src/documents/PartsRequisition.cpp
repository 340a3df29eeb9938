/*
 * Builds the parts requisition, an A4 list of the job's lines with a total. The page header holds
 * the job number, the technician and the print date, and a column header with rules above and
 * below. Each line row shows code, name, quantity, unit, price, discount and amount, and the
 * summary band totals the SUM field. Every x position is relative to the left margin and spans the
 * printable width.
 */
#include "documents/PartsRequisition.h"
#include "print/Report.h"

using namespace print;

namespace documents {

print::Document PartsRequisition(const JobRecord& job)
{
    const QString jobNo = job.jobNo();
    const QString technician = JobRecord::text(job.header, "MAKER_NAME");
    Report r;
    r.documentTitle = QStringLiteral("เบิกอะไหล่ ") + jobNo;
    r.paper = A4Paper;
    r.margins = {12, 12, 12, 12};
    // The printable width: the page width less the 12 mm left and right margins.
    const double width = A4Paper.width() - 24;
    const TextStyle heading{.pointSize = 18, .bold = true};
    const TextStyle body{.pointSize = 13};
    TextStyle right = body;
    right.align = Align::Right;

    r.pageHeader.height = 22;
    r.pageHeader.text(QStringLiteral("title"), {0, 0, 60, 10}, Fixed(QStringLiteral("เบิกอะไหล่ สำหรับ")), heading)
        .text(QStringLiteral("job.no"), {60, 0, 60, 10}, Fixed(jobNo), heading)
        .text(QStringLiteral("technician.caption"), {0, 11, 35, 8}, Fixed(QStringLiteral("ช่าง / ผู้เบิก")), body)
        .text(QStringLiteral("technician"), {36, 11, 100, 8}, Fixed(technician), body)
        .text(QStringLiteral("print.date"), {width - 40, 11, 40, 8}, PrintDate(), right);

    // Columns: code, name, quantity, unit, price, discount, amount.
    const double x[] = {0, 32, 100, 120, 138, 160, 172};
    const double w[] = {31, 67, 19, 17, 21, 11, width - 172};
    const char* titles[] = {"รหัสอะไหล่", "ชื่ออะไหล่", "จำนวน", "หน่วย", "ราคา/หน่วย", "ลด %", "เป็นเงิน"};
    const char* roles[] = {"code", "name", "qty", "unit", "price", "discount", "amount"};
    r.columnHeader.height = 9;
    r.columnHeader.line(QStringLiteral("rule.above"), 0, 0.5, width, 0.5)
        .line(QStringLiteral("rule.below"), 0, 8.5, width, 8.5);
    for (int i = 0; i < 7; ++i)
        r.columnHeader.text(QStringLiteral("heading.") + QLatin1String(roles[i]), {x[i], 1, w[i], 7},
                            Fixed(QString::fromUtf8(titles[i])), i >= 2 && i != 3 ? right : body);

    r.detail.height = 7;
    r.detail.text(QStringLiteral("line.code"), {x[0], 0, w[0], 7}, Field(QStringLiteral("SPR_NO")), body)
        .text(QStringLiteral("line.name"), {x[1], 0, w[1], 7}, Field(QStringLiteral("DESCRIP")), body)
        .text(QStringLiteral("line.qty"), {x[2], 0, w[2], 7}, Number(QStringLiteral("QTY"), QStringLiteral("##,###,##0.00")), right)
        .text(QStringLiteral("line.unit"), {x[3], 0, w[3], 7}, Field(QStringLiteral("U_NAME")), body)
        .text(QStringLiteral("line.price"), {x[4], 0, w[4], 7}, Number(QStringLiteral("P_PERU"), QStringLiteral("##,###,##0.00")), right)
        .text(QStringLiteral("line.discount"), {x[5], 0, w[5], 7}, Number(QStringLiteral("DISC"), QStringLiteral("##0.00")), right)
        .text(QStringLiteral("line.amount"), {x[6], 0, w[6], 7}, Number(QStringLiteral("SUM"), QStringLiteral("##,###,##0.00")), right);

    // SUM is named here so that TotalSum in the summary band can total it over every line.
    r.sumFields = {QStringLiteral("SUM")};
    r.summary.height = 10;
    r.summary.line(QStringLiteral("rule.total"), 0, 0.5, width, 0.5)
        .text(QStringLiteral("total.caption"), {x[5] - 20, 2, 30, 7}, Fixed(QStringLiteral("รวม")), right)
        .text(QStringLiteral("total"), {x[6], 2, w[6], 7}, TotalSum(QStringLiteral("SUM"), QStringLiteral("###,###,##0.00")), right);

    return Build(r, job.lines);
}

Definition PartsRequisitionDefinition()
{
    Definition d;
    d.name = QStringLiteral("parts-requisition");
    d.caption = QStringLiteral("เบิกอะไหล่");
    d.build = [](const db::Connection& connection, const Request& request) -> Built {
        QString problem;
        const std::optional<JobRecord> job = LoadJob(connection, request.tables, request.key, problem);
        if (!job)
            return {std::nullopt, problem};
        // A job with no lines gets NoLinesToPrint instead of an empty page. This document reads no
        // layout, so any layout in the request is not used.
        if (job->lines.isEmpty())
            return {std::nullopt, NoLinesToPrint};
        return {PartsRequisition(*job), {}};
    };
    return d;
}

} // namespace documents
