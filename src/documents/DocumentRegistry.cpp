#include "documents/DocumentRegistry.h"
#include "documents/IntakeReceipt.h"
#include "documents/JobSheetDocument.h"
#include "documents/PartsRequisition.h"
#include "documents/ReturnSlip.h"

#include "common/Log.h"
#include "common/Preview.h"
#include "print/Exporters.h"

namespace documents {

namespace {
QList<Definition>& registry()
{
    static QList<Definition> definitions;
    return definitions;
}
} // namespace

void Register(const Definition& definition)
{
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
    // A later document (the quotation slip, the goods intake) adds its
    // definition here.
    static const bool registered = [] {
        Register(IntakeReceiptDefinition());
        Register(ReturnSlipDefinition());
        Register(JobSheetDefinition());
        Register(PartsRequisitionDefinition());
        return true;
    }();
    Q_UNUSED(registered);
}

Built Build(const db::Connection& connection, const QString& name, const Request& request)
{
    RegisterAll();
    const Definition* d = Find(name);
    if (!d)
        return {std::nullopt, QStringLiteral("ไม่มีเอกสารชื่อ %1").arg(name)};
    if (request.layout && (*request.layout < d->firstLayout || *request.layout > d->lastLayout)) {
        QString problem;
        LayoutOption(QString::number(*request.layout), d->firstLayout, d->lastLayout, problem);
        return {std::nullopt, problem};
    }
    Built b = d->build(connection, request);
    if (!b.document)
        qCWarning(lcBenchkeep) << "document" << name << "of" << request.key << "not built:" << b.problem;
    return b;
}

QString Present(const QString& name, const Request& request)
{
    db::Connection connection(QStringLiteral("document"));
    if (!connection.isOpen()) {
        qCWarning(lcBenchkeep) << "document" << name << "connection:" << connection.openError();
        return connection.openError();
    }
    const Built b = Build(connection, name, request);
    if (!b.document)
        return b.problem;
    if (PreviewSink* preview = Preview())
        preview->present(*b.document);
    return {};
}

std::optional<int> LayoutOption(const QString& text, int low, int high, QString& problem)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high) {
        problem = high > 0 ? QStringLiteral("--layout ต้องเป็นเลข %1 ถึง %2 (ได้ \"%3\")").arg(low).arg(high).arg(text)
                           : QStringLiteral("เอกสารนี้มีรูปแบบเดียว ไม่รับ --layout");
        return std::nullopt;
    }
    return value;
}

void RegisterExporters()
{
    RegisterAll();
    for (const Definition& d : Registered()) {
        print::Exporter e;
        e.name = d.name;
        e.usage = QStringLiteral("--job NUMBER");
        if (d.lastLayout > 0)
            e.usage += QStringLiteral(" [--layout %1-%2: %3]").arg(d.firstLayout).arg(d.lastLayout).arg(d.layoutUsage);
        e.usage += QStringLiteral("   (") + d.caption + QLatin1Char(')');
        const QString name = d.name;
        e.build = [name](const QStringList& args, QString& problem) -> std::optional<print::Document> {
            Request request;
            request.key = print::OptionValue(args, QStringLiteral("--job")).trimmed();
            if (request.key.isEmpty()) {
                problem = QStringLiteral("ระบุเลขที่งานซ่อมด้วย --job");
                return std::nullopt;
            }
            if (args.contains(QStringLiteral("--layout"))) {
                const Definition* d = Find(name);
                request.layout = LayoutOption(print::OptionValue(args, QStringLiteral("--layout")), d->firstLayout,
                                              d->lastLayout, problem);
                if (!request.layout)
                    return std::nullopt;
            }
            db::Connection connection(QStringLiteral("export"));
            if (!connection.isOpen()) {
                problem = connection.openError();
                return std::nullopt;
            }
            Built b = Build(connection, name, request);
            problem = b.problem;
            return b.document;
        };
        print::RegisterExporter(e);
    }
}

} // namespace documents
