#pragma once
#include "data/Database.h"
#include "jobs/JobTables.h"
#include "print/Document.h"

#include <QList>
#include <QMap>
#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <optional>

// ===========================================================================
// The registry of printed documents. A document is a name, the key it takes
// (a job number, a quotation number; a report may take none), the other
// options it reads (a date range, a state), a loader that reads the stored
// rows (JobRecord.h) and a layout on the banded layer (print/Report.h). The
// preview (Present), the command line (benchkeep --pdf / --dump NAME --job
// NUMBER [--layout N], or the document's own options) and the tests all
// build a document through Build, so each prints the same pages.
//
// A document with several layouts takes the settings' own value for them
// (PAPER 1-5 for the intake receipt); without one it prints the layout the
// settings choose when it prepares itself.
// ===========================================================================

namespace documents {

struct Request {
    Request() = default;
    Request(QString key_, std::optional<int> layout_ = std::nullopt, jobs::JobTables tables_ = jobs::JobTables::Jobs())
        : key(std::move(key_)), layout(layout_), tables(std::move(tables_))
    {
    }

    QString key;                 // the job number (or the document's own key)
    std::optional<int> layout;   // the settings' value of the layout; empty: as the settings choose
    jobs::JobTables tables = jobs::JobTables::Jobs(); // the pair the key belongs to
    // The document's other options by flag ("--from" -> "01/02/2545"); an
    // option not given is absent.
    QMap<QString, QString> options;
    // What a screen shows, for a document that prints a screen's rows as
    // they stand (the billing screen's lists) instead of reading them by
    // its options; empty from the command line.
    std::any shown;

    QString option(const QString& flag) const { return options.value(flag); }
};

// A command-line option of a document, as --help shows it: "--from DATE".
struct Option {
    QString flag;        // "--from"
    QString placeholder; // "DATE"
    bool required = false;
    QString missing;     // the Thai message when a required option is not given
};

// A document, or why there is none (a Thai message for the user).
struct Built {
    std::optional<print::Document> document;
    QString problem;
    // A long document (a report) laid out a page at a time as it is
    // written, in place of `document`: memory holds a page, not the whole.
    std::unique_ptr<print::PageSource> pages = {};

    bool ok() const { return document || pages; }
    // The whole document, its pages gathered if it was built as pages
    // (the preview, tests).
    std::optional<print::Document> whole() const;
    // Its pages to write, whichever way it was built (null when none).
    std::unique_ptr<print::PageSource> takePages();
};

struct Definition {
    QString name;        // on the command line: "intake-receipt"
    QString caption;     // the clerk's name for it: "ใบรับซ่อม"
    // The settings' values of its layouts (--layout), 0 and 0 for a document
    // of one layout; and what they mean, for --help.
    int firstLayout = 0, lastLayout = 0;
    QString layoutUsage;
    // The option that gives Request::key; a document without a key (a
    // report over a date range) clears its flag.
    Option key = {QStringLiteral("--job"), QStringLiteral("NUMBER"), true,
                  QStringLiteral("ระบุเลขที่งานซ่อมด้วย --job")};
    // Options read into Request::options.
    QList<Option> options;
    std::function<Built(const db::Connection&, const Request&)> build;
};

// Adds (or replaces, by name) a document.
void Register(const Definition& definition);
const QList<Definition>& Registered();
const Definition* Find(const QString& name);

// Every document of the program, registered once (idempotent).
void RegisterAll();

// Builds the document `name` for `request` on `connection`.
Built Build(const db::Connection& connection, const QString& name, const Request& request);

// Builds the document on its own connection and hands it to the preview
// (common/Preview.h). Returns an empty text, or the message to show when
// there is no document.
QString Present(const QString& name, const Request& request);

// Adds every registered document to the command line's --pdf and --dump
// (print/Exporters.h) with its key option (--job NUMBER), its own options
// and [--layout N].
void RegisterExporters();

// The --layout value, strictly a whole number in [low, high]; nothing with
// the message in `problem` otherwise.
std::optional<int> LayoutOption(const QString& text, int low, int high, QString& problem);

} // namespace documents
