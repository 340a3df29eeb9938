#pragma once
#include "reports/ReportDeclaration.h"

// The printed list most job reports share: US Letter portrait, 10 mm
// margins; a page header with the title, "หน้า" and the page number at the
// right and a framed row of column headings; one line per job; a page footer
// with a frame, "รวมเงิน" and the report's sums (the whole report's, on every
// page) under their columns, and the state legend below it.
namespace reports {

struct ListColumn {
    QString role;     // the detail item's role ("job.no"); the heading's is role + ".heading"
    QString heading;
    double width;     // millimetres
    print::Value value;
    print::Align align = print::Align::Left;
};

struct ListFooterSum {
    QString field;    // a ReportSum's field
    QString underRole; // the column it stands under
    QString mask;
};

struct JobList {
    QString title;
    QList<ListColumn> columns;
    QList<ListFooterSum> footer;
    bool legend = true;
};

inline const QString StateLegend = QStringLiteral("สถานะ 0.ระหว่างซ่อม/รับแจ้ง  1.ซ่อมเสร็จ  2.ส่งมอบให้ลูกค้า");

// The money masks of the job lists: grids and most footers, and the footer
// mask of the lists that print an empty place for zero.
inline const QString MoneyMask = QStringLiteral("##,###,##0.00");
inline const QString FooterMask = QStringLiteral("##,###,###.##");

// A grid column; one with a mask stands right.
ReportColumn GridColumn(const char* caption, const char* field, int width, const QString& mask = {});
// A printed column.
ListColumn Printed(const char* role, const QString& heading, double width, print::Value value,
                   print::Align align = print::Align::Left);

print::Report JobListReport(const JobList& list, const PrintContext& context);
// Declares the report's printed list: its name in the registry, the clerk's
// name for it and the list of a category, laid out by JobListReport.
void DeclareJobList(ReportSpec& spec, const QString& documentName, const QString& documentCaption,
                    std::function<JobList(const PrintContext&)> list);

// The text of the printed lists: 13 point, shrunk to fit its box.
print::TextStyle ListStyle(print::Align align = print::Align::Left, double size = 13, bool bold = false);

// The columns most job lists print, at their usual widths.
ListColumn JobNoColumn(double width = 29);
ListColumn DateColumn(const char* role, const char* field, const QString& heading, double width = 24);
ListColumn ItemColumn(const QString& category, double width); // ITEM_PRINTED under ItemHeading
ListColumn AmountColumn(double width = 28);                  // TOTAL, "จำนวนเงิน"
ListColumn StateColumn(double width = 14);                   // PROCESS, centred
// The report's TOTAL in the footer, under the amount column.
inline ListFooterSum TotalUnderAmount(const QString& mask)
{
    return {QStringLiteral("TOTAL"), QStringLiteral("amount"), mask};
}
// The grid's state column, centred.
ReportColumn StateGridColumn();

// The description column's heading by category: "... / เลขทะเบียน" (0),
// "... / สถานที่" (1), "... / หมายเลข" (2 and any other).
QString ItemHeading(const QString& category);
// A heading that category "1" words otherwise.
inline QString ByCategory(const QString& category, const QString& usual, const QString& notified)
{
    return category == QLatin1String("1") ? notified : usual;
}

} // namespace reports
