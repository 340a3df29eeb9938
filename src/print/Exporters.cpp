/*
 * Keeps exporters in one function-local list; registering a known name again replaces that entry
 * in place, so names stay unique and keep their first position.
 */
#include "print/Exporters.h"

namespace print {

namespace {
QList<Exporter>& registry()
{
    static QList<Exporter> exporters;
    return exporters;
}
} // namespace

void RegisterExporter(const Exporter& exporter)
{
    for (Exporter& e : registry())
        if (e.name == exporter.name) {
            e = exporter;
            return;
        }
    registry().append(exporter);
}

const QList<Exporter>& RegisteredExporters() { return registry(); }

const Exporter* FindExporter(const QString& name)
{
    for (const Exporter& e : registry())
        if (e.name == name)
            return &e;
    return nullptr;
}

QString OptionValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype i = args.indexOf(name);
    // A flag given last, with no value after it, yields the fallback.
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : fallback;
}

} // namespace print
