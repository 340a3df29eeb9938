/*
 * Turns a declarative Report and its records into pages of the page model. The Value makers
 * capture a name and read it from a Context when an element is placed. The Band builders append
 * Elements. Flow walks the records: it places bands, moves down the page in millimetres, fills
 * label columns, tracks groups and sums, and queues each finished page. ReportPages drives one
 * Flow lazily, reading rows only until a page is ready. Build collects every page over an
 * in-memory list.
 */
#include "print/Report.h"
#include "print/TextMetrics.h"

#include "common/ThaiDate.h"
#include "common/Clock.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace print {

// Reads from the query's current position to its end. Keys are upper-cased so Context lookups of
// any case match them; when two columns share a name, the later value replaces the earlier.
QList<Row> RowsFromQuery(QSqlQuery& query)
{
    QList<Row> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        Row row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i).toUpper(), record.value(i));
        rows.append(row);
    }
    return rows;
}

// A shared empty record, so that m_row is never null. With no records, the title and the summary
// read empty values from it.
const Row& Context::emptyRow()
{
    static const Row empty;
    return empty;
}

// A missing key gives an invalid QVariant, which also counts as null, so absent and null fields
// both come out as an empty string.
QString Context::field(const QString& name) const
{
    const QVariant v = m_row->value(name.toUpper());
    return v.isNull() ? QString() : v.toString();
}

// Text that does not convert to a number, and missing fields, count as 0.
double Context::number(const QString& name) const
{
    bool ok = false;
    const double v = m_row->value(name.toUpper()).toDouble(&ok);
    return ok ? v : 0.0;
}

Value Fixed(const QString& text)
{
    return [text](const Context&) { return text; };
}

Value Field(const QString& name)
{
    return [name](const Context& c) { return c.field(name); };
}

Value TrimmedField(const QString& name)
{
    return [name](const Context& c) { return c.field(name).trimmed(); };
}

// Formats the record's raw number, whereas GroupSum and TotalSum format sums already held in
// 1/10000 units.
Value Number(const QString& name, const QString& mask)
{
    return [name, mask](const Context& c) { return money::FormatNumber(c.number(name), mask); };
}

Value PageNumber()
{
    return [](const Context& c) { return QString::number(c.page()); };
}

Value RowNumber()
{
    return [](const Context& c) { return QString::number(c.rowNumber()); };
}

Value PrintDate()
{
    return [](const Context& c) { return ThaiDateText(c.printDate()); };
}

Value GroupSum(const QString& name, const QString& mask)
{
    return [name, mask](const Context& c) { return money::FormatUnits(c.groupSum(name), mask); };
}

Value TotalSum(const QString& name, const QString& mask)
{
    return [name, mask](const Context& c) { return money::FormatUnits(c.totalSum(name), mask); };
}

namespace {
Element element(Item::Kind kind, const QString& role, const QRectF& box, Value value,
                const TextStyle& style = {}, double penWidth = 0.2)
{
    Element e;
    e.kind = kind;
    e.role = role;
    e.box = box;
    e.value = std::move(value);
    e.style = style;
    e.penWidth = penWidth;
    return e;
}
} // namespace

Band& Band::text(const QString& role, const QRectF& box, Value value, const TextStyle& style)
{
    elements.append(element(Item::Kind::Text, role, box, std::move(value), style));
    return *this;
}

Band& Band::memo(const QString& role, const QRectF& box, Value value, const TextStyle& style)
{
    elements.append(element(Item::Kind::Memo, role, box, std::move(value), style));
    return *this;
}

Band& Band::line(const QString& role, double x1, double y1, double x2, double y2, double penWidth)
{
    elements.append(element(Item::Kind::Line, role, QRectF(QPointF(x1, y1), QPointF(x2, y2)), {}, {}, penWidth));
    return *this;
}

Band& Band::rect(const QString& role, const QRectF& box, double penWidth)
{
    elements.append(element(Item::Kind::Rect, role, box, {}, {}, penWidth));
    return *this;
}

Band& Band::picture(const QString& role, const QRectF& box, Value path)
{
    elements.append(element(Item::Kind::Picture, role, box, std::move(path)));
    return *this;
}

Band& Band::barcode(const QString& role, const QRectF& box, Value data)
{
    elements.append(element(Item::Kind::Barcode, role, box, std::move(data)));
    return *this;
}

// barcode() appends the element first, so last() is the one just added; only its symbology is
// switched to QR.
Band& Band::qrCode(const QString& role, const QRectF& box, Value data)
{
    barcode(role, box, std::move(data));
    elements.last().symbology = Item::Symbology::QrCode;
    return *this;
}

// Flows the bands of a report over its records into pages: `begin`, then
// `add` for each record, then `end`; finished pages wait in `ready`.
class Flow {
public:
    // Example: on 210 mm paper with 10 mm side margins and 3 columns, each column is 190 / 3 ≈
    // 63.33 mm. footerTop is the paper height less the bottom margin and the footer band's height.
    // The print date is taken once, so every page shows the same date.
    Flow(const Report& report)
        : r(report)
    {
        m = report.margins;
        m.top = qMax(0.0, m.top);
        m.left = qMax(0.0, m.left);
        m.bottom = qMax(0.0, m.bottom);
        m.right = qMax(0.0, m.right);
        const double usable = qMax(0.0, r.paper.width() - m.left - m.right);
        columns = qMax(1, r.columns);
        columnWidth = r.columnWidth > 0 ? r.columnWidth : usable / columns;
        footerTop = r.paper.height() - m.bottom - (r.pageFooter.enabled() ? r.pageFooter.height : 0);
        ctx.m_printDate = Today();
    }

    std::deque<Page> ready;

    // The column header for page 1 follows the title inside place(); without a title, startPage
    // prints it instead.
    void begin()
    {
        startPage();
        if (r.title.enabled())
            place(r.title, m.left);
    }

    // When the key changes, the previous group's footer is placed while the context still points
    // at that group's last record. Only then are the group sums and count reset. The first record
    // opens a group without any footer.
    void add(Row&& row)
    {
        current = std::move(row);
        const QString key = r.groupKey ? r.groupKey(current) : QString();
        if (r.groupKey && (records == 0 || key != currentKey)) {
            if (records > 0)
                groupFooter(previous);
            currentKey = key;
            ctx.m_groupSums.clear();
            ctx.m_groupCount = 0;
            // The group header sees the first record of its new group.
            ctx.m_row = &current;
            if (r.groupHeader.enabled()) {
                endColumnRow();
                place(r.groupHeader, m.left);
            }
        }
        ctx.m_row = &current;
        ++ctx.m_rowNumber;
        ++ctx.m_groupCount;
        for (const QString& f : r.sumFields) {
            // Each value is rounded to its shown units before adding, so the printed sums agree
            // with the printed figures.
            const qint64 units = money::ShownUnits(ctx.number(f));
            ctx.m_groupSums[f.toUpper()] += units;
            ctx.m_totalSums[f.toUpper()] += units;
        }
        detail();
        ++records;
        // previous now holds the record just printed, and the context keeps pointing at it, so a
        // page footer or group footer placed next reads the last record.
        std::swap(previous, current);
        ctx.m_row = &previous;
    }

    void end()
    {
        // A page is always finished, so even an empty report yields one page.
        if (r.groupKey && records > 0)
            groupFooter(previous);
        if (r.summary.enabled()) {
            endColumnRow();
            place(r.summary, m.left);
        }
        finishPage();
    }

private:
    double heightOf(const Band& band) const { return band.heightFor ? band.heightFor(ctx) : band.height; }

    void startPage()
    {
        // Page header and column header are placed without makeRoom and are not counted in
        // bodyBands. As a result, the first body band of a page never moves on.
        page = Page();
        ctx.m_page = ++pagesStarted;
        y = m.top;
        bodyBands = 0;
        if (r.pageHeader.enabled())
        {
            put(r.pageHeader, m.left, y);
            y += heightOf(r.pageHeader);
        }
        if (ctx.m_page > 1 || !r.title.enabled())
            columnHeader();
    }

    void columnHeader()
    {
        if (r.columnHeader.enabled())
        {
            put(r.columnHeader, m.left, y);
            y += heightOf(r.columnHeader);
        }
    }

    void finishPage()
    {
        // Anchored at footerTop whatever y has reached.
        if (r.pageFooter.enabled())
            put(r.pageFooter, m.left, footerTop);
        ready.push_back(std::move(page));
    }

    // Moves to a new page when a band of height `h` would cross the page
    // footer, unless nothing has been placed in the page's body yet.
    void makeRoom(double h)
    {
        // Absorbs rounding in summed heights: bands that exactly fill the space up to the footer
        // stay on the page.
        const double epsilon = 1e-6;
        if (bodyBands > 0 && y + h > footerTop + epsilon) {
            finishPage();
            startPage();
        }
    }

    void place(const Band& band, double x)
    {
        const double h = heightOf(band);
        makeRoom(h);
        put(band, x, y);
        y += h;
        ++bodyBands;
        if (&band == &r.title)
            columnHeader();
    }

    // With several columns, room is checked only when a row starts. The row's height is the
    // tallest cell placed in it. Example: cells of 20, 25 and 20 mm move y down by 25 mm.
    void detail()
    {
        if (!r.detail.enabled())
            return;
        if (columns == 1) {
            place(r.detail, m.left);
            return;
        }
        const double h = heightOf(r.detail);
        if (column == 0) {
            makeRoom(h);
            rowHeight = h;
        }
        put(r.detail, m.left + column * columnWidth, y);
        rowHeight = qMax(rowHeight, h);
        ++bodyBands;
        if (++column == columns)
            endColumnRow();
    }

    void endColumnRow()
    {
        // Does nothing when no cell is open, so calling it twice, or before any detail, is
        // harmless.
        if (column > 0) {
            y += rowHeight;
            column = 0;
        }
    }

    void groupFooter(const Row& last)
    {
        ctx.m_row = &last;
        if (r.groupFooter.enabled()) {
            endColumnRow();
            place(r.groupFooter, m.left);
        }
    }

    // Values are evaluated at placement, so PageNumber gives the page the band lands on. Code 39
    // data that is invalid, and barcodes with empty data, add no item.
    void put(const Band& band, double x, double top)
    {
        for (const Element& e : band.elements) {
            Item item;
            item.kind = e.kind;
            item.role = e.role;
            item.box = e.box.translated(x, top);
            item.style = e.style;
            item.penWidth = e.penWidth;
            item.symbology = e.symbology;
            if (e.value)
                item.text = e.value(ctx);
            if (e.kind == Item::Kind::Barcode && e.symbology == Item::Symbology::Code39) {
                item.text = item.text.toUpper();
                if (!IsCode39Text(item.text))
                    continue;
            }
            if (e.kind == Item::Kind::Barcode && item.text.isEmpty())
                continue;
            if (e.kind == Item::Kind::Text && e.style.shrinkToFit && !item.text.isEmpty()) {
                const double width = TextWidthMm(item.text, item.style);
                if (width > item.box.width())
                    item.style.shrink = qMax(0.5, item.box.width() / width * 0.99);
            }
            if (e.kind == Item::Kind::Memo)
                item.lines = WrapLines(item.text, item.box.width(), item.style);
            page.items.append(std::move(item));
        }
    }

    const Report& r;
    Margins m;
    int columns = 1;
    double columnWidth = 0;
    double footerTop = 0;
    Context ctx;
    Page page;
    int pagesStarted = 0;
    qint64 records = 0;
    QString currentKey;
    Row current, previous;
    double y = 0;
    int bodyBands = 0;
    int column = 0;
    double rowHeight = 0;
};

Document Build(const Report& report, const QList<Row>& rows)
{
    // ListRows holds a reference to rows; this works here because pages is collected before the
    // function returns.
    ReportPages pages(report, ListRows(rows));
    return Collect(pages);
}

RowReaderFactory ListRows(const QList<Row>& rows)
{
    // Each call starts a fresh reader with its own index at 0, which is what restart relies on.
    return [&rows]() -> RowReader {
        return [&rows, i = qsizetype(0)](Row& row) mutable {
            if (i >= rows.size())
                return false;
            row = rows.at(i++);
            return true;
        };
    };
}

ReportPages::ReportPages(Report report, RowReaderFactory rows)
    : m_report(std::move(report))
    , m_rows(std::move(rows))
{
}

ReportPages::~ReportPages() = default;

void ReportPages::restart()
{
    // The next call of next() rebuilds the Flow and a new reader from the factory, so layout
    // starts again from the first record.
    m_flow.reset();
    m_reader = {};
    m_done = false;
}

bool ReportPages::next(Page& page)
{
    if (!m_flow) {
        m_flow = std::make_unique<Flow>(m_report);
        m_reader = m_rows();
        m_flow->begin();
    }
    // Rows are read only until some page is queued. One record can queue more than one page,
    // because a group footer, a group header and the detail can each break the page. The queue is
    // drained before any more rows are read.
    while (m_flow->ready.empty() && !m_done) {
        Row row;
        if (m_reader(row)) {
            m_flow->add(std::move(row));
        } else {
            m_flow->end();
            m_reader = {};
            m_done = true;
        }
    }
    // After the reader ends, the pages still queued are handed out one by one; false comes back
    // only when none is left.
    if (m_flow->ready.empty())
        return false;
    page = std::move(m_flow->ready.front());
    m_flow->ready.pop_front();
    return true;
}

} // namespace print
