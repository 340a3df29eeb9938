/*
 * Turns customer rows into two printed documents, a two-column label sheet and a customer list,
 * and registers both as command-line exporters. FillLines reduces one row to the lines both
 * layouts print, and each customer field of a layout binds a Value closure that calls FillLines on
 * the row being laid out. labelSheet and customerList only describe a Report; Build and
 * ReportPages lay it out, either over a full list of rows or over a factory that reads rows as
 * pages are needed. The exporter checks its options, opens its own connection and looks for one
 * matching customer before handing a row reader to the layout.
 */
#include "labels/CustomerDocuments.h"

#include "print/Exporters.h"
#include "print/Report.h"

using namespace print;

namespace labels {

// Null columns become empty strings, so the joins below never meet a null. Only address2, the
// province part and the zip are trimmed; name and address1 keep their stored spacing. Example:
// ADD1 "12 Main St", ADD2 "Block A", ADD4 "Bangkok ", ZIP "10110" give last "Bangkok  10110" and
// listAddress "12 Main St Block A".
AddressLines FillLines(const Row& customer)
{
    auto text = [&](const char* name) {
        const QVariant v = customer.value(QString::fromLatin1(name));
        return v.isNull() ? QString() : v.toString();
    };
    AddressLines l;
    l.name = text("CUST_NAME");
    l.address1 = text("CUST_ADD1");
    l.address2 = text("CUST_ADD2").trimmed();
    // Built even when both parts are empty, in which case last is just the two blanks.
    l.last = text("CUST_ADD4").trimmed() + QStringLiteral("  ") + text("CUST_ZIP").trimmed();
    // A blank goes between the parts only when both hold text and address1 does not already end in
    // a blank; an address1 of blanks only counts as empty, so address2 is appended to it with no
    // separator.
    const bool bothParts = !l.address1.trimmed().isEmpty() && !l.address2.isEmpty();
    l.listAddress = l.address1 + (bothParts && !l.address1.endsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString())
        + l.address2;
    return l;
}

namespace {
// Used for all four margins of both layouts, in the same units as the rectangles below.
constexpr double SheetMargin = 9.906;

// FillLines runs again each time the returned Value is evaluated, so every customer field of a
// band reads the whole row once; the member pointer picks which line is printed.
Value line(QString AddressLines::*member)
{
    return [member](const Context& c) { return FillLines(c.row()).*member; };
}

TextStyle body(Align align = Align::Left)
{
    TextStyle s;
    s.pointSize = 14;
    s.align = align;
    return s;
}

// Every field that shows customer data uses this style, leaving long names and addresses to the
// renderer's shrinkToFit instead of widening the rectangles.
TextStyle fitting()
{
    TextStyle s = body();
    s.shrinkToFit = true;
    return s;
}
} // namespace

namespace {
// Two columns of 97.9 each; every detail band of 38.6 is one label, with a fixed caption and the
// four address lines stacked in 6.3-high slots.
Report labelSheet()
{
    Report r;
    r.documentTitle = QStringLiteral("ป้ายชื่อลูกค้า");
    r.paper = LetterPaper;
    r.margins = {SheetMargin, SheetMargin, SheetMargin, SheetMargin};
    r.columns = 2;
    r.columnWidth = 97.9;

    r.pageHeader.height = 15.6;
    r.pageHeader.text("page.caption", {160.9, 4.2, 8.4, 6.3}, Fixed(QStringLiteral("หน้า")), body())
        .text("page.no", {169.3, 4.2, 15, 6.3}, PageNumber(), body())
        .line("guide.left", 0, 7.1, 0, 7.1 + 6.4)
        .line("guide.middle", 95.5, 7.1, 95.5, 7.1 + 6.4);

    r.detail.height = 38.6;
    r.detail.line("guide.label", 0, 0, 4, 0)
        .text("deliver.to", {1.9, 1.9, 30, 6.3}, Fixed(QStringLiteral("กรุณาส่ง")), body())
        .text("customer.name", {6.9, 9.5, 87.8, 6.3}, line(&AddressLines::name), fitting())
        .text("customer.address1", {6.9, 15.9, 87.8, 6.3}, line(&AddressLines::address1), fitting())
        .text("customer.address2", {6.9, 22.2, 87.8, 6.3}, line(&AddressLines::address2), fitting())
        .text("customer.last", {6.9, 28.6, 87.8, 6.3}, line(&AddressLines::last), fitting());

    r.pageFooter.height = 11.9;
    r.pageFooter.line("guide.left", 0, 0, 0, 6.4).line("guide.middle", 93.1, 0, 93.1, 6.4);
    return r;
}

// One column; each 24.1-high entry has a row number and three lines, because listAddress puts
// address1 and address2 on one line.
Report customerList()
{
    Report r;
    r.documentTitle = QStringLiteral("รายงานข้อมูลลูกค้า");
    r.paper = LetterPaper;
    r.margins = {SheetMargin, SheetMargin, SheetMargin, SheetMargin};

    TextStyle title = body(Align::Center);
    title.pointSize = 18;
    r.pageHeader.height = 15.3;
    r.pageHeader.text("title", {50.8, 3.2, 80.7, 8.5}, Fixed(QStringLiteral("รายงานข้อมูลลูกค้า")), title)
        .text("date.caption", {152.4, 6.1, 8.5, 6.2}, Fixed(QStringLiteral("วันที่")), body())
        .text("print.date", {160.9, 6.1, 30, 6.2}, PrintDate(), body())
        .line("rule", 0, 12.4, 194.2, 12.4);

    r.detail.height = 24.1;
    r.detail.text("row.no", {1.1, 3.2, 15, 6.2}, RowNumber(), body(Align::Center))
        .text("customer.name", {18.0, 3.4, 177, 6.2}, line(&AddressLines::name), fitting())
        .text("customer.address", {18.0, 9.8, 177, 6.2}, line(&AddressLines::listAddress), fitting())
        .text("customer.last", {18.0, 15.6, 177, 6.2}, line(&AddressLines::last), fitting());

    r.pageFooter.height = 10.6;
    r.pageFooter.text("page.caption", {167.2, 2.1, 8.5, 6.3}, Fixed(QStringLiteral("หน้า")), body())
        .text("page.no", {175.7, 2.1, 15, 6.3}, PageNumber(), body());
    return r;
}
} // namespace

// Lays the report out over rows already in memory; the Pages variants below pull rows through a
// factory instead.
Document LabelSheet(const QList<Row>& customers) { return Build(labelSheet(), customers); }
Document CustomerList(const QList<Row>& customers) { return Build(customerList(), customers); }

// The factory is moved into ReportPages, which decides when rows are read.
std::unique_ptr<PageSource> LabelSheetPages(RowReaderFactory customers)
{
    return std::make_unique<ReportPages>(labelSheet(), std::move(customers));
}

std::unique_ptr<PageSource> CustomerListPages(RowReaderFactory customers)
{
    return std::make_unique<ReportPages>(customerList(), std::move(customers));
}

namespace {
// The position in the list is taken as the Mode value, so the order must match enum Mode: Code,
// Name, Province, Fourth, Grade. The match is exact, and an unknown name gives nullopt.
std::optional<Mode> modeNamed(const QString& name)
{
    static const QStringList names = {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("province"),
                                      QStringLiteral("fourth"), QStringLiteral("grade")};
    const qsizetype i = names.indexOf(name);
    return i < 0 ? std::nullopt : std::optional<Mode>(Mode(i));
}

using Pages = std::unique_ptr<PageSource> (*)(RowReaderFactory);

// Builds one command: pages checks the options and returns a lazily read page source, and build
// collects every page of that source into a Document.
Exporter exporter(const QString& name, Pages layout)
{
    Exporter e;
    e.name = name;
    e.usage = QStringLiteral("[--mode code|name|province|fourth|grade] [--from TEXT] [--to TEXT]"
                             "   (code and fourth: the range from..to; the others: --to is the beginning of the value)");
    e.pages = [layout](const QStringList& args, QString& problem) -> std::unique_ptr<PageSource> {
        // "code" is passed to OptionValue as the fallback value.
        const std::optional<Mode> mode = modeNamed(OptionValue(args, QStringLiteral("--mode"), QStringLiteral("code")));
        if (!mode) {
            // The message quotes the --mode text as given, read again without a fallback.
            problem = QStringLiteral("ไม่รู้จักวิธีเลือก %1 (ใช้ code, name, province, fourth หรือ grade)")
                          .arg(OptionValue(args, QStringLiteral("--mode")));
            return nullptr;
        }
        // ResultRows keeps only a reference to the connection, so the factory returned below
        // captures this shared pointer and keeps the connection alive as long as the page source
        // holds the factory.
        auto connection = std::make_shared<db::Connection>(QStringLiteral("export"));
        if (!connection->isOpen()) {
            problem = connection->openError();
            return nullptr;
        }
        const QString from = OptionValue(args, QStringLiteral("--from"));
        const QString to = OptionValue(args, QStringLiteral("--to"));
        // The first customer tells whether there is anything to print.
        if (Row first; !ResultRows(*connection, *mode, from, to, 1)()(first)) {
            problem = NoDataMessage;
            return nullptr;
        }
        RowReaderFactory rows = ResultRows(*connection, *mode, from, to);
        return layout([connection, rows] { return rows(); });
    };
    // Receives a copy of the pages closure; on nullopt the problem text set by pages is what the
    // caller has to report.
    e.build = [pages = e.pages](const QStringList& args, QString& problem) -> std::optional<Document> {
        const std::unique_ptr<PageSource> source = pages(args, problem);
        if (!source)
            return std::nullopt;
        return Collect(*source);
    };
    return e;
}
} // namespace

// The names here are the values that the command line's exporter choice matches.
void RegisterExporters()
{
    RegisterExporter(exporter(QStringLiteral("labels"), &LabelSheetPages));
    RegisterExporter(exporter(QStringLiteral("customer-list"), &CustomerListPages));
}

} // namespace labels
