#pragma once
#include "print/Document.h"
#include "common/Money.h"

#include <QDate>
#include <QHash>
#include <QVariantMap>
#include <deque>
#include <functional>
#include <memory>

class QSqlQuery;

// ===========================================================================
// The banded layer: how a layout declares a printed document.
//
// A layout is a small declarative description: a `Report` with the paper,
// the margins and its bands, each band a height and a list of elements
// placed in millimetres from the band's top-left corner. `Build` flows the
// bands over the records into a `Document` (the page model). For example:
//
//   print::Report r;
//   r.documentTitle = "รายงาน";
//   r.margins = {10, 10, 10, 10};                      // top, left, bottom, right
//   r.pageHeader.height = 15;
//   r.pageHeader.text("title", {50, 3, 80, 8}, print::Fixed("รายงาน"),
//                     {.pointSize = 18, .bold = true, .align = print::Align::Center});
//   r.detail.height = 7;
//   r.detail.text("row.no", {0, 0, 10, 7}, print::RowNumber())
//           .text("part.name", {12, 0, 80, 7}, print::Field("PRO_NAME"))
//           .text("part.price", {95, 0, 30, 7}, print::Number("PRO_SPRICE", "##,###,##0.00"),
//                 {.align = print::Align::Right});
//   r.sumFields = {"PRO_SPRICE"};
//   r.summary.height = 8;
//   r.summary.text("total", {95, 1, 30, 7}, print::TotalSum("PRO_SPRICE", "###,###,##0.00"));
//   r.pageFooter.height = 10;
//   r.pageFooter.text("page.no", {170, 2, 20, 6}, print::PageNumber());
//   print::Document d = print::Build(r, print::RowsFromQuery(query));
//   Preview()->present(d);
//
// Bands and where they print:
//   pageHeader    top of every page
//   title         after the page header, first page only
//   columnHeader  after the page header (and title) of every page
//   groupHeader   before the first record of each group (`groupKey` changes)
//   detail        once per record; fixed `height`, or `heightFor` per record;
//                 `columns` > 1 puts records side by side (label sheets),
//                 filling each row across, left to right, then the next row
//                 down; a group band or the summary starts a fresh row
//   groupFooter   after the last record of each group (group sums)
//   summary       once after the last record
//   pageFooter    anchored at the bottom margin of every page, the last too
// The title and the summary print exactly once even with no records; a
// one-record document (a receipt, a slip) passes its one row to Build.
// A band left at height 0 (and without heightFor) does not print.
//
// Pagination: a band moves to the next page when its bottom would cross the
// top of the page footer. A band taller than a page's free area prints anyway
// on the page it starts (the first band of a page never moves), so a
// document never loops and never leaves a blank page. Margins below zero are
// taken as zero.
//
// Element values are functions of the Context (the record, page number,
// running row number, print date, running sums); Fixed, Field, Number,
// PageNumber, RowNumber, PrintDate, GroupSum and TotalSum cover the usual
// ones and any lambda does the rest. Every element has a role name, which
// becomes the item's role in the page model so tests can find it.
// ===========================================================================

namespace print {

// One record: column name (upper case) -> value.
using Row = QVariantMap;

// Every row of a query, keys upper-cased.
QList<Row> RowsFromQuery(QSqlQuery& query);

class Context {
public:
    const Row& row() const { return *m_row; }
    // The record's value of `name` (any case) as text; empty when absent or null.
    QString field(const QString& name) const;
    double number(const QString& name) const;
    int page() const { return m_page; }
    // The running number of the detail record (1, 2, 3, ... across pages).
    int rowNumber() const { return m_rowNumber; }
    QDate printDate() const { return m_printDate; }
    // Running sums of the report's sumFields in 1/10000 units: of the current
    // group, and of every record printed so far.
    qint64 groupSum(const QString& name) const { return m_groupSums.value(name.toUpper()); }
    qint64 totalSum(const QString& name) const { return m_totalSums.value(name.toUpper()); }
    int groupCount() const { return m_groupCount; } // records in the current group

private:
    friend class Flow;
    static const Row& emptyRow();
    const Row* m_row = &emptyRow();
    int m_page = 0;
    int m_rowNumber = 0;
    int m_groupCount = 0;
    QDate m_printDate;
    QHash<QString, qint64> m_groupSums;
    QHash<QString, qint64> m_totalSums;
};

using Value = std::function<QString(const Context&)>;

Value Fixed(const QString& text);
Value Field(const QString& name);
Value TrimmedField(const QString& name);
Value Number(const QString& name, const QString& mask);
Value PageNumber();
Value RowNumber();
// The print date as Buddhist-era date text "dd/mm/yyyy" (from Today()).
Value PrintDate();
Value GroupSum(const QString& name, const QString& mask);
Value TotalSum(const QString& name, const QString& mask);

struct Element {
    Item::Kind kind = Item::Kind::Text;
    QString role;
    QRectF box; // millimetres from the band's top-left corner
    Value value;
    TextStyle style;
    double penWidth = 0.2;
    Item::Symbology symbology = Item::Symbology::Code39;
};

class Band {
public:
    double height = 0;
    // Height chosen per record (detail); overrides `height` when set.
    std::function<double(const Context&)> heightFor;
    QList<Element> elements;

    bool enabled() const { return height > 0 || bool(heightFor) || !elements.isEmpty(); }

    Band& text(const QString& role, const QRectF& box, Value value, const TextStyle& style = {});
    Band& memo(const QString& role, const QRectF& box, Value value, const TextStyle& style = {});
    // A line from (x1, y1) to (x2, y2).
    Band& line(const QString& role, double x1, double y1, double x2, double y2, double penWidth = 0.2);
    Band& rect(const QString& role, const QRectF& box, double penWidth = 0.2);
    // `path`: a picture file, stretched to the box; a missing file prints nothing.
    Band& picture(const QString& role, const QRectF& box, Value path);
    // Code 39 of the value upper-cased; a value with other characters prints no barcode.
    Band& barcode(const QString& role, const QRectF& box, Value data);
    // A QR code of the value (a square box); an empty value prints none.
    Band& qrCode(const QString& role, const QRectF& box, Value data);
};

struct Margins {
    double top = 10, left = 10, bottom = 10, right = 10;
};

struct Report {
    QString documentTitle; // the preview's caption and the PDF's title
    QSizeF paper = LetterPaper;
    Margins margins;
    int columns = 1;
    double columnWidth = 0; // 0: the width between the margins divided by `columns`

    Band pageHeader, title, columnHeader, groupHeader, detail, groupFooter, summary, pageFooter;

    // Records with the same key form a group (records arrive ordered by it).
    std::function<QString(const Row&)> groupKey;
    // Columns whose values are summed (group and total sums).
    QStringList sumFields;
};

Document Build(const Report& report, const QList<Row>& rows);

// Records read one at a time: sets `row` and returns true, or returns false
// after the last. A reader that fails throws (db::Error for the database).
using RowReader = std::function<bool(Row& row)>;
// Starts reading the records again from the first.
using RowReaderFactory = std::function<RowReader()>;

// A report laid out a page at a time over records read as the pages need
// them: memory holds the page being made and the reader's own buffer, never
// the document. The same pages as Build over the same records.
class ReportPages : public PageSource {
public:
    ReportPages(Report report, RowReaderFactory rows);
    ~ReportPages() override;
    QString title() const override { return m_report.documentTitle; }
    QSizeF paper() const override { return m_report.paper; }
    void restart() override;
    bool next(Page& page) override;

private:
    Report m_report;
    RowReaderFactory m_rows;
    RowReader m_reader;
    std::unique_ptr<class Flow> m_flow;
    bool m_done = false;
};

// A reader over a list held by the caller (which outlives the reader).
RowReaderFactory ListRows(const QList<Row>& rows);

} // namespace print
