/*
 * Reads the single sevrsys settings row into a JobSettings, either all of it (LoadJobSettings) or
 * only the part the documents use (ReloadDocumentSettings). Both go through withSettingsRow, which
 * runs the query, takes the first row and hands the reader two accessors that fetch a named column
 * as text or as an int; readDocumentSettings is the part both readers share. Each loader fills a
 * copy and assigns it back only when no problem was reported, so a failed read leaves the caller's
 * settings unchanged.
 */
#include "jobs/JobSettings.h"
#include "common/Log.h"

#include <QSqlQuery>
#include <functional>

namespace {
using Text = std::function<QString(const char*)>;
using Number = std::function<int(const char*)>;

// The settings the documents use, read by both loaders.
void readDocumentSettings(JobSettings& s, const Text& text, const Number& number)
{
    // The number accessor uses QVariant::toInt, so a null or non-numeric column reads as 0.
    s.afterFi = number("AFTER_FI");
    s.category = text("CATAGORY");
    // An empty or non-numeric port counts as no drawer.
    s.comPort = text("COM_PORT").trimmed().toInt();
    s.paper = number("PAPER");
    s.paper1 = number("PAPER1");
    s.prnJob = text("PRN_JOB");
    s.blank = number("BLANK");
    s.logo = number("LOGO");
    s.line1 = text("LINE1");
    s.line2 = text("LINE2");
    s.line3 = text("LINE3");
    s.line4 = text("LINE4");
    s.remark1 = text("REMARK1");
    s.remark2 = text("REMARK2");
}

// Runs `read` over the settings row; the message to show when it could not
// be read.
QString withSettingsRow(const db::Connection& connection, const std::function<void(const Text&, const Number&)>& read)
{
    try {
        QSqlQuery q = db::Run(connection, QStringLiteral("select * from sevrsys"));
        // Only the first row returned is read; any further rows are ignored.
        if (!q.next()) {
            qCWarning(lcBenchkeep) << "the service settings table sevrsys has no row";
            return SettingsNotRead;
        }
        // Both accessors capture the query by reference, so they are valid only during this call
        // to `read` and must not be kept.
        read([&q](const char* column) { return q.value(QLatin1String(column)).toString(); },
             [&q](const char* column) { return q.value(QLatin1String(column)).toInt(); });
        return {};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "reading the service settings failed:" << e.detail();
        return SettingsNotRead;
    }
}
} // namespace

QString LoadJobSettings(const db::Connection& connection, JobSettings& settings)
{
    // Filling a copy keeps `settings` untouched if the row cannot be read.
    JobSettings read = settings;
    const QString problem = withSettingsRow(connection, [&read](const Text& text, const Number& number) {
        readDocumentSettings(read, text, number);
        read.prefix1 = text("PREFIX1");
        read.prefix2 = text("PREFIX2");
        read.prefix3 = text("PREFIX3");
        read.prefix4 = text("PREFIX4");
        read.typeVat = text("TYPE_VAT");
        read.fPer1 = text("F_PER1");
    });
    if (problem.isEmpty())
        settings = read;
    return problem;
}

QString ReloadDocumentSettings(const db::Connection& connection, JobSettings& settings)
{
    JobSettings read = settings;
    const QString problem = withSettingsRow(
        connection, [&read](const Text& text, const Number& number) { readDocumentSettings(read, text, number); });
    if (problem.isEmpty())
        settings = read;
    return problem;
}

TaxSystem JobSettings::taxSystem() const
{
    TaxSystem t;
    // Any F_PER1 other than "0", including an empty one, selects VAT; for example prefix2 "SV01"
    // with F_PER1 "7" gives head "SV012".
    t.vat = fPer1 != QLatin1String("0");
    t.prefix = t.vat ? prefix2 : prefix1;
    t.digit = t.vat ? QLatin1Char('2') : QLatin1Char('1');
    return t;
}
