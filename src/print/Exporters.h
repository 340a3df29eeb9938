#pragma once
#include "print/Document.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace print {

// Documents that the command line writes without a window, as PDF or as
// the text of their pages (print/PageDump.h):
//   benchkeep --data-folder DIR --pdf OUT.pdf NAME [options]
//   benchkeep --data-folder DIR --dump NAME [options]
// Each document registers itself by name (see app/DocumentExporters.cpp). The
// build function reads its options from `args` (everything after NAME) and
// returns the document, or nothing with a Thai message in `problem`.
struct Exporter {
    QString name;
    QString usage; // one line: the options, for --help and the README
    std::function<std::optional<Document>(const QStringList& args, QString& problem)> build;
    // For long documents: the pages one at a time (null: use `build`).
    std::function<std::unique_ptr<PageSource>(const QStringList& args, QString& problem)> pages = {};
};

void RegisterExporter(const Exporter& exporter);
const QList<Exporter>& RegisteredExporters();
const Exporter* FindExporter(const QString& name);

// The value after `--name` in args, or `fallback`.
QString OptionValue(const QStringList& args, const QString& name, const QString& fallback = {});

} // namespace print
