#pragma once
#include "reports/JobListLayout.h"

#include <optional>

// The plain printed list of the appointment, reorder and service-charge
// reports: US Letter portrait; a page header with the title (and the print
// date at the right when asked) and a row of bold column headings under a
// line; one line per row; a summary line with a sum under its column when
// asked; a page footer with "หน้า" and the page number at the left and the
// print date at the right.
namespace reports {

struct PlainListSum {
    QString caption;   // before the sum ("รวม")
    QString field;     // a ReportSum's field
    QString underRole; // the column it stands under
    QString mask;
};

struct PlainList {
    QString title;
    bool underlinedTitle = false;
    bool printDateInHeader = false;
    double margin = 10; // millimetres, on every side
    QList<ListColumn> columns;
    std::optional<PlainListSum> sum;
};

print::Report PlainListReport(const PlainList& list, const PrintContext& context);

} // namespace reports
