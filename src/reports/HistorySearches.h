#pragma once
#include "reports/ReportDeclaration.h"

// The history searches: the jobs of an item number or serial, the jobs of
// a customer name, and the job lines of a part or charge code. One pattern:
// a text typed and Enter (begins with for the item number, contains for the
// others), or a row picked from the page of every row (its whole value),
// matched ignoring the case of a-z with "%" and "_" taken literally, listed
// in job number order (then line order) a page at a time, and printed with
// the searched text in the title.
namespace reports {

ReportSpec RepairHistoryByItem(); // Thistory_sn
ReportSpec RepairHistoryByName(); // Thistory_na
ReportSpec PartsHistory();        // Thistory_pt

// Every history search above, made once.
const QList<ReportSpec>& HistoryReports();

namespace history {

// The window's search text and how it is matched: "search" (as typed, the
// window's way) or "exact" (a whole value picked from the page of every row).
inline const QString TextFlag = QStringLiteral("--text");
inline const QString MatchFlag = QStringLiteral("--match");
inline const QString Search = QStringLiteral("search");
inline const QString Exact = QStringLiteral("exact");

// The page of every row of the window's kind.
struct AllRows {
    ReportSpec rows;            // columns and pageStatement of every row
    QString keyField;           // the picked row's value searched whole
    bool jobNotes = false;      // the search page shows the current job's notes
    bool navigator = false;     // the search page has first/previous/next/last
};

// Adds the search page's hint, "ดูทั้งหมด", the notes or the navigator, and
// the page of every row with "กลับ" to a history window (its `extend`).
void AddPages(ReportScreen& screen, const AllRows& all);

} // namespace history

} // namespace reports
