/*
 * Lists the parts register. Fetch reads one page of parts that match a Search, ordered by code or
 * by name then code, starting after a given line, and takes each part's stock on hand from one
 * grouped read. FetchAll and the printed list's row reader both walk the pages by passing the last
 * line read as the next key. Pages and the "partslist" exporter feed that reader into the layout,
 * and Document prints lines already fetched. The exporter opens its own connection and keeps it
 * alive while its pages are read.
 */
#include "reports/PartsList.h"
#include "common/Log.h"
#include "data/StockOnHand.h"
#include "print/Exporters.h"
#include "print/Report.h"
#include "ui/Failures.h"

#include <QLocale>
#include <optional>

namespace partslist {
namespace {

// "like" ignores the case of ASCII letters on SQLite but not on PostgreSQL:
// upper() on both sides gives both engines SQLite's answer.
QString filterSql(SearchBy by, const QString& alias)
{
    switch (by) {
    case SearchBy::Name:
    // Name and NamePart share one condition and differ only in the pattern bound to :mspr_no; the
    // same goes for Code and CodePart.
    case SearchBy::NamePart: return QStringLiteral("upper(") + alias + QStringLiteral(".PRO_NAME) like upper(:mspr_no)");
    case SearchBy::Code:
    case SearchBy::CodePart: return QStringLiteral("upper(") + alias + QStringLiteral(".PRO_NO) like upper(:mspr_no)");
    case SearchBy::Group: return QStringLiteral("upper(") + alias + QStringLiteral(".PRO_GROUP) like upper(:mspr_no)");
    case SearchBy::All: break;
    }
    // SearchBy::All reaches here and filters nothing.
    return QStringLiteral("1 = 1");
}

QString pattern(const Search& search)
{
    switch (search.by) {
    case SearchBy::Name:
    // These give a prefix: the text "AB" becomes "AB%". NamePart and CodePart below give "%AB%".
    case SearchBy::Code: return search.text + QLatin1Char('%');
    case SearchBy::NamePart:
    case SearchBy::CodePart: return QLatin1Char('%') + search.text + QLatin1Char('%');
    case SearchBy::Group:
    case SearchBy::All: break;
    }
    return search.text; // a whole group, unless the user types wildcards
}

QString orderSql(SortBy sort, const QString& alias)
{
    // The code breaks ties so that the order, and so every page, is fixed.
    return sort == SortBy::Code ? alias + QStringLiteral(".PRO_NO")
                                : alias + QStringLiteral(".PRO_NAME, ") + alias + QStringLiteral(".PRO_NO");
}

QVariantMap params(const Search& search)
{
    // All binds nothing, which matches filterSql's "1 = 1" with no :mspr_no in it.
    if (search.by == SearchBy::All)
        return {};
    return {{QStringLiteral(":mspr_no"), pattern(search)}};
}

print::Row rowOf(const Line& l)
{
    return print::Row{{QStringLiteral("PRO_NO"), l.code},
                      {QStringLiteral("PRO_NAME"), l.name},
                      {QStringLiteral("PRO_UNIT"), l.unit},
                      {QStringLiteral("PRO_GROUP"), l.group},
                      {QStringLiteral("ON_HAND"), l.onHand}};
}

// Declared here because Pages and the exporter use it before its definition below.
print::Report layout();

} // namespace

QList<Line> Fetch(const db::Connection& connection, const Search& search, int limit, const Line* after)
{
    QString where = filterSql(search.by, QStringLiteral("q"));
    QVariantMap values = params(search);
    if (after) {
        // After the key of the line given, on the order's index: the code,
        // or the name and then the code.
        if (search.sort == SortBy::Code) {
            where += QStringLiteral(" and q.PRO_NO > :after_code");
        } else {
            where += QStringLiteral(" and q.PRO_NAME >= :after_name and (q.PRO_NAME > :after_name2 or q.PRO_NO > :after_code)");
            // The name is bound under two names, one for each place it appears. With a last line
            // named "Bolt" with code B07, the next page starts with the "Bolt" parts whose code is
            // above B07, then the later names.
            values.insert(QStringLiteral(":after_name"), after->name);
            values.insert(QStringLiteral(":after_name2"), after->name);
        }
        // Both orders end on the code, so the code is bound either way.
        values.insert(QStringLiteral(":after_code"), after->code);
    }
    // The limit applies inside the page CTE, so the join to stock moves cannot widen the page. The
    // outer query repeats the order because a join need not keep it.
    values.insert(QStringLiteral(":page_rows"), limit);
    // The page is chosen over the part rows alone; the stock of its parts
    // comes from one grouped read of their lines.
    const QString sql =
        QStringLiteral("with page as (select q.PRO_NO, q.PRO_NAME, q.PRO_UNIT, q.PRO_GROUP, q.CUT_STOCK, q.PRO_TOTAL"
                       " from part q where %1 order by %2 limit :page_rows)"
                       " select p.PRO_NO, p.PRO_NAME, p.PRO_UNIT, p.PRO_GROUP, p.CUT_STOCK, %3 as ON_HAND"
                       " from page p left join (%4) m on m.PRO_NO = p.PRO_NO order by %5")
            .arg(where, orderSql(search.sort, QStringLiteral("q")), StockOnHandSql(QStringLiteral("p"), QStringLiteral("m")),
                 StockMovedSql(QStringLiteral("select page.PRO_NO from page")), orderSql(search.sort, QStringLiteral("p")));
    QList<Line> lines;
    QSqlQuery query = db::Run(connection, sql, values);
    while (query.next()) {
        Line line;
        line.code = query.value(0).toString();
        line.name = query.value(1).toString();
        line.unit = query.value(2).toString();
        line.group = query.value(3).toString();
        // By their places in the select, column 4 is CUT_STOCK and column 5 is the computed
        // on-hand figure.
        line.onHand = ShownStockOnHand(query.value(4).toString(), query.value(5).toDouble());
        lines.append(line);
    }
    query.finish();
    return lines;
}

QList<Line> FetchAll(const db::Connection& connection, const Search& search)
{
    // Lines are read 500 at a time, and a shorter page is the last. With exactly 500 matches, a
    // second read returns none and ends the loop.
    constexpr int PageLines = 500;
    QList<Line> all;
    for (;;) {
        // Each page after the first starts after the last line collected so far.
        const QList<Line> page = Fetch(connection, search, PageLines, all.isEmpty() ? nullptr : &all.last());
        all += page;
        if (page.size() < PageLines)
            return all;
    }
}

namespace {
// The search's lines as rows of the printed list, read by key `pageLines`
// at a time.
print::RowReaderFactory lineRows(const db::Connection& connection, const Search& search, int pageLines)
{
    // Each call of the factory makes a reader with its own State, so every pass over the pages
    // starts again from the first part. The connection is held by reference, so it must outlive
    // every reader.
    return [&connection, search, pageLines]() -> print::RowReader {
        struct State {
            QList<Line> page;
            qsizetype at = 0;
            bool last = false;
            std::optional<Line> key; // the last line read
        };
        auto state = std::make_shared<State>();
        return [&connection, search, pageLines, state](print::Row& row) {
            // When the page is used up, the next one is fetched after the key. A short page marks
            // the last one, so no read follows it, and an empty page ends the rows at once.
            if (state->at >= state->page.size()) {
                if (state->last)
                    return false;
                state->page = Fetch(connection, search, pageLines, state->key ? &*state->key : nullptr);
                state->at = 0;
                state->last = state->page.size() < pageLines;
                if (state->page.isEmpty())
                    return false;
                // The page's last line becomes the key where the next read starts.
                state->key = state->page.last();
            }
            row = rowOf(state->page.at(state->at++));
            return true;
        };
    };
}
} // namespace

std::unique_ptr<print::PageSource> Pages(const db::Connection& connection, const Search& search, int pageLines)
{
    return std::make_unique<print::ReportPages>(layout(), lineRows(connection, search, pageLines));
}

void RegisterExporter()
{
    print::Exporter e;
    e.name = QStringLiteral("partslist");
    e.usage = QStringLiteral("[--by 1-6] [--text TEXT] [--sort name|code]");
    e.pages = [](const QStringList& args, QString& problem) -> std::unique_ptr<print::PageSource> {
        bool ok = false;
        // --by counts from 1 to 6 and defaults to 6. It maps to SearchBy by subtracting 1, so the
        // flag's numbers follow the order of SearchBy's values.
        const int by = print::OptionValue(args, QStringLiteral("--by"), QStringLiteral("6")).toInt(&ok);
        if (!ok || by < 1 || by > 6) {
            problem = QStringLiteral("--by ต้องเป็นเลข 1 ถึง 6");
            return nullptr;
        }
        Search search;
        search.by = static_cast<SearchBy>(by - 1);
        search.text = print::OptionValue(args, QStringLiteral("--text"));
        // Any --sort value other than "code" sorts by name, then code.
        search.sort = print::OptionValue(args, QStringLiteral("--sort")) == QLatin1String("code") ? SortBy::Code
                                                                                                  : SortBy::Name;
        // The connection is shared, so the page source's factory can own it.
        auto connection = std::make_shared<db::Connection>(QStringLiteral("partslist-pdf"));
        if (!connection->isOpen()) {
            problem = connection->openError();
            return nullptr;
        }
        // The readers hold the connection for as long as the pages read.
        const print::RowReaderFactory rows = lineRows(*connection, search, 500);
        // rows holds only a reference to the connection; capturing the pointer here keeps the
        // connection open for as long as the source lives.
        return std::make_unique<print::ReportPages>(layout(), [connection, rows] { return rows(); });
    };
    // build reads every page at once through pages. A database error while reading becomes a
    // logged message in `problem`, and no document is returned.
    e.build = [pages = e.pages](const QStringList& args, QString& problem) -> std::optional<print::Document> {
        const std::unique_ptr<print::PageSource> source = pages(args, problem);
        if (!source)
            return std::nullopt;
        try {
            return print::Collect(*source);
        } catch (const db::Error& e) {
            problem = failures::Logged(QStringLiteral("ไม่สามารถอ่านข้อมูลอะไหล่ได้"), e);
            return std::nullopt;
        }
    };
    print::RegisterExporter(e);
}

// Writes the shortest form that reads back as the same number, without grouping: 12.0 prints as
// "12" and 2.5 as "2.5".
QString OnHandText(double onHand) { return QString::number(onHand, 'g', QLocale::FloatingPointShortest); }

namespace {
print::Report layout()
{
    using namespace print;
    // Columns across the 195.9 mm between the margins.
    const QRectF rowNo{0, 0, 12, 6}, code{14, 0, 38, 6}, name{54, 0, 72, 6}, onHand{128, 0, 26, 6},
        unit{156, 0, 20, 6}, group{178, 0, 17.9, 6};
    // 215.9 − 20 = 195.9 mm, the page less its two 10 mm margins. The column boxes above end at
    // 178 + 17.9 = 195.9.
    const double width = LetterPaper.width() - 20;
    const TextStyle body{.pointSize = 12};
    const TextStyle bold{.pointSize = 12, .bold = true};
    auto aligned = [](TextStyle style, Align align) {
        style.align = align;
        return style;
    };

    Report r;
    r.documentTitle = QStringLiteral("ทะเบียนอะไหล่");
    r.paper = LetterPaper;
    r.margins = {10, 10, 10, 10};

    r.pageHeader.height = 14;
    r.pageHeader.text(QStringLiteral("title"), {0, 0, width, 10}, Fixed(QStringLiteral("ทะเบียนอะไหล่")),
                      {.pointSize = 20, .bold = true, .align = Align::Center});
    r.pageHeader.text(QStringLiteral("print.date"), {width - 40, 4, 40, 6}, PrintDate(), aligned(body, Align::Right));

    r.columnHeader.height = 8;
    // Headings sit 1 mm lower than the detail boxes, between rules at 0.5 and 7.5 mm.
    r.columnHeader.line(QStringLiteral("rule.above"), 0, 0.5, width, 0.5)
        .text(QStringLiteral("head.no"), rowNo.translated(0, 1), Fixed(QStringLiteral("ที่")), aligned(bold, Align::Right))
        .text(QStringLiteral("head.code"), code.translated(0, 1), Fixed(QStringLiteral("รหัสอะไหล่")), bold)
        .text(QStringLiteral("head.name"), name.translated(0, 1), Fixed(QStringLiteral("ชื่ออะไหล่")), bold)
        .text(QStringLiteral("head.onhand"), onHand.translated(0, 1), Fixed(QStringLiteral("จำนวนคงเหลือ")),
              aligned(bold, Align::Right))
        .text(QStringLiteral("head.unit"), unit.translated(0, 1), Fixed(QStringLiteral("หน่วยนับ")),
              aligned(bold, Align::Center))
        .text(QStringLiteral("head.group"), group.translated(0, 1), Fixed(QStringLiteral("กลุ่ม")),
              aligned(bold, Align::Right))
        .line(QStringLiteral("rule.below"), 0, 7.5, width, 7.5);

    r.detail.height = 6;
    r.detail.text(QStringLiteral("row.no"), rowNo, RowNumber(), aligned(body, Align::Right))
        .text(QStringLiteral("part.code"), code, Field(QStringLiteral("PRO_NO")), body)
        .text(QStringLiteral("part.name"), name, Field(QStringLiteral("PRO_NAME")), body)
        .text(QStringLiteral("part.onhand"), onHand,
              [](const Context& c) { return OnHandText(c.number(QStringLiteral("ON_HAND"))); },
              aligned(body, Align::Right))
        .text(QStringLiteral("part.unit"), unit, Field(QStringLiteral("PRO_UNIT")), aligned(body, Align::Center))
        .text(QStringLiteral("part.group"), group, Field(QStringLiteral("PRO_GROUP")), aligned(body, Align::Right));

    // ON_HAND is summed over every row, and the summary prints that total under the on-hand
    // column.
    r.sumFields = {QStringLiteral("ON_HAND")};
    r.summary.height = 9;
    r.summary.line(QStringLiteral("sum.rule.above"), 0, 0.5, width, 0.5)
        .text(QStringLiteral("sum.caption"), name.translated(0, 1.5), Fixed(QStringLiteral("รวม")),
              aligned(bold, Align::Right))
        .text(QStringLiteral("sum.onhand"), onHand.translated(0, 1.5), TotalSum(QStringLiteral("ON_HAND"), QStringLiteral("###,###,##0.00")),
              aligned(bold, Align::Right))
        .line(QStringLiteral("sum.rule.below"), 0, 8, width, 8);

    r.pageFooter.height = 8;
    r.pageFooter.line(QStringLiteral("footer.rule"), 0, 0.5, width, 0.5)
        .text(QStringLiteral("page.caption"), {width - 30, 1.5, 14, 6}, Fixed(QStringLiteral("หน้า")),
              aligned(body, Align::Right))
        .text(QStringLiteral("page.no"), {width - 15, 1.5, 15, 6}, PageNumber(), aligned(body, Align::Right));

    return r;
}
} // namespace

// Builds the same layout from lines already fetched, all at once, instead of reading pages as
// printing needs them.
print::Document Document(const QList<Line>& lines)
{
    QList<print::Row> rows;
    rows.reserve(lines.size());
    for (const Line& l : lines)
        rows.append(rowOf(l));
    return print::Build(layout(), rows);
}

} // namespace partslist
