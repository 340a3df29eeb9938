/*
 * Keeps the process-wide list of document definitions and routes each build through Build. Build
 * registers every document once, finds the definition by name, checks the layout against its range
 * and runs its loader. Present builds on its own database connection and shows the whole document
 * in the preview. RegisterExporters turns each definition into a command-line exporter that parses
 * its options into a Request and builds on an "export" connection. A Built result holds a whole
 * document or a page source, and whole or takePages hands back either form.
 */
#include "documents/DocumentRegistry.h"
#include "documents/GoodsIntake.h"
#include "documents/BillingDocuments.h"
#include "documents/IntakeReceipt.h"
#include "documents/JobSheetDocument.h"
#include "documents/PartsRequisition.h"
#include "documents/QuotationSlip.h"
#include "documents/ReturnSlip.h"

#include "common/Log.h"
#include "common/Preview.h"
#include "print/Exporters.h"

#include <utility>

namespace documents {

namespace {
QList<Definition>& registry()
{
    // Function-local static: it is created on the first call, so registering from any caller finds
    // the list ready, whatever the static initialisation order.
    static QList<Definition> definitions;
    return definitions;
}
} // namespace

void Register(const Definition& definition)
{
    // A definition with an existing name replaces the old one in place and keeps its position in
    // Registered(); a new name is appended.
    for (Definition& d : registry())
        if (d.name == definition.name) {
            d = definition;
            return;
        }
    registry().append(definition);
}

const QList<Definition>& Registered() { return registry(); }

const Definition* Find(const QString& name)
{
    for (const Definition& d : registry())
        if (d.name == name)
            return &d;
    return nullptr;
}

void RegisterAll()
{
    // The lambda runs on the first call only, so repeated calls from Build and RegisterExporters
    // never register twice. This order is the order Registered() lists and the order exporters are
    // added in.
    static const bool registered = [] {
        Register(IntakeReceiptDefinition());
        Register(ReturnSlipDefinition());
        Register(JobSheetDefinition());
        Register(PartsRequisitionDefinition());
        Register(QuotationSlipDefinition());
        Register(GoodsIntakeDefinition());
        Register(BillingNoteDefinition());
        Register(ReceiptDefinition());
        Register(BillingReportDefinition());
        return true;
    }();
    Q_UNUSED(registered);
}

std::optional<print::Document> Built::whole() const
{
    // A document built as pages is gathered into one document. A document built whole is returned
    // as is, and the result is empty when neither was built.
    if (pages)
        return print::Collect(*pages);
    return document;
}

std::unique_ptr<print::PageSource> Built::takePages()
{
    if (pages)
        return std::move(pages);
    if (document)
        return std::make_unique<print::KeptDocumentPages>(*std::exchange(document, std::nullopt));
    return nullptr;
}

Built Build(const db::Connection& connection, const QString& name, const Request& request)
{
    RegisterAll();
    const Definition* d = Find(name);
    if (!d)
        return {std::nullopt, QStringLiteral("ไม่มีเอกสารชื่อ %1").arg(name)};
    // A layout is checked only when one is given. With layouts 1 to 5, layout 7 fails; a
    // one-layout document (0 and 0) refuses anything but 0.
    if (request.layout && (*request.layout < d->firstLayout || *request.layout > d->lastLayout)) {
        QString problem;
        // LayoutOption is called only to word the message; its result is dropped.
        LayoutOption(QString::number(*request.layout), d->firstLayout, d->lastLayout, problem);
        return {std::nullopt, problem};
    }
    Built b = d->build(connection, request);
    if (!b.ok())
        qCWarning(lcBenchkeep) << "document" << name << "of" << request.key << "not built:" << b.problem;
    return b;
}

QString Present(const QString& name, const Request& request)
{
    db::Connection connection(QStringLiteral("document"));
    if (!connection.isOpen()) {
        qCWarning(lcBenchkeep) << "document" << name << "connection:" << connection.openError();
        // The open error is both logged and returned as the message to show.
        return connection.openError();
    }
    const Built b = Build(connection, name, request);
    // The clerk's preview pages back and forth over the whole document.
    const std::optional<print::Document> document = b.whole();
    if (!document)
        return b.problem;
    // With no preview sink the document is built but not shown, and the result is still empty
    // (success).
    if (PreviewSink* preview = Preview())
        preview->present(*document);
    return {};
}

std::optional<int> LayoutOption(const QString& text, int low, int high, QString& problem)
{
    bool ok = false;
    // Leading and trailing blanks are allowed (" 3 " gives 3); anything else that is not a whole
    // number fails.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        // A high above 0 means a range exists: low 1, high 5 and text "9" give the range message
        // with 1, 5 and "9". A high of 0 marks a one-layout document and gets the single-layout
        // message.
        problem = high > 0 ? QStringLiteral("--layout ต้องเป็นเลข %1 ถึง %2 (ได้ \"%3\")").arg(low).arg(high).arg(text)
                           : QStringLiteral("เอกสารนี้มีรูปแบบเดียว ไม่รับ --layout");
        return std::nullopt;
    }
    return value;
}

namespace {

QString OptionUsage(const Option& option)
{
    const QString text = option.flag + QLatin1Char(' ') + option.placeholder;
    // Required options print bare and optional ones in brackets: "--from DATE" or "[--from DATE]".
    return option.required ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

QString Usage(const Definition& d)
{
    QStringList parts;
    if (!d.key.flag.isEmpty())
        parts << OptionUsage(d.key);
    for (const Option& o : d.options)
        parts << OptionUsage(o);
    if (d.lastLayout > 0)
        parts << QStringLiteral("[--layout %1-%2: %3]").arg(d.firstLayout).arg(d.lastLayout).arg(d.layoutUsage);
    // For example "--job NUMBER [--layout 1-5: ...]   (caption)".
    return parts.join(QLatin1Char(' ')) + QStringLiteral("   (") + d.caption + QLatin1Char(')');
}

// The value of `option` in args as given (a name is matched blanks and
// all); false with its message when a required option is missing or blank.
bool ReadOption(const QStringList& args, const Option& option, QString& value, QString& problem)
{
    value = print::OptionValue(args, option.flag);
    // A blank value counts as missing. An optional option that is blank passes with its value as
    // read.
    if (value.trimmed().isEmpty() && option.required) {
        problem = option.missing.isEmpty() ? QStringLiteral("ระบุ %1").arg(option.flag) : option.missing;
        return false;
    }
    return true;
}

std::optional<Request> RequestFromArguments(const Definition& d, const QStringList& args, QString& problem)
{
    Request request;
    // A document whose key flag is empty (a report) takes no key and leaves request.key empty.
    if (!d.key.flag.isEmpty() && !ReadOption(args, d.key, request.key, problem))
        return std::nullopt;
    for (const Option& o : d.options) {
        QString value;
        if (!ReadOption(args, o, value, problem))
            return std::nullopt;
        // An option is stored only when its flag appears in args, so Request::option returns empty
        // for one not given.
        if (args.contains(o.flag))
            request.options.insert(o.flag, value);
    }
    // Without --layout the request keeps no layout, and the document uses the settings' own.
    if (args.contains(QStringLiteral("--layout"))) {
        request.layout = LayoutOption(print::OptionValue(args, QStringLiteral("--layout")), d.firstLayout,
                                      d.lastLayout, problem);
        if (!request.layout)
            return std::nullopt;
    }
    return request;
}

// The document named on the command line, on a connection of its own (a
// report's pages read from rows already in memory, not from it).
Built ExportedBuild(const QString& name, const QStringList& args, QString& problem)
{
    // Arguments are parsed before any connection is opened, so a bad option fails without touching
    // the database.
    const std::optional<Request> request = RequestFromArguments(*Find(name), args, problem);
    if (!request)
        return {};
    db::Connection connection(QStringLiteral("export"));
    if (!connection.isOpen()) {
        problem = connection.openError();
        return {};
    }
    Built b = Build(connection, name, *request);
    // The build's message replaces `problem` whether or not the build succeeded.
    problem = b.problem;
    return b;
}

} // namespace

void RegisterExporters()
{
    RegisterAll();
    for (const Definition& d : Registered()) {
        print::Exporter e;
        e.name = d.name;
        e.usage = Usage(d);
        // The name is copied into the lambdas, so they do not refer to the Definition inside the
        // registry list.
        const QString name = d.name;
        e.build = [name](const QStringList& args, QString& problem) -> std::optional<print::Document> {
            // Each call parses, connects and builds afresh; for a report, this whole-document path
            // gathers its pages.
            return ExportedBuild(name, args, problem).whole();
        };
        // Written a page at a time as each is laid out (a report).
        e.pages = [name](const QStringList& args, QString& problem) -> std::unique_ptr<print::PageSource> {
            return ExportedBuild(name, args, problem).takePages();
        };
        print::RegisterExporter(e);
    }
}

} // namespace documents
