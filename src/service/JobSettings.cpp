/*
 * Reads the single sevrsys row into the Sys globals and derives the tax system from them. Both
 * loaders go through withSettingsRow, which runs the query, reads only the first row and hands the
 * reader two accessors that look columns up by name. A missing row or a failed query returns false
 * before any global is written. CurrentTaxSystem reads only the globals, so it reflects the last
 * load that succeeded.
 */
#include "service/JobSettings.h"
#include "service/JobGlobals.h"

#include <QSqlQuery>
#include <functional>

namespace {
using Text = std::function<QString(const char*)>;
using Number = std::function<int(const char*)>;

// The layout and title settings, read by both loaders.
void readDocumentSettings(const Text& text, const Number& number)
{
    SysPaper = number("PAPER");
    SysPaper1 = number("PAPER1");
    SysPrnJob = text("PRN_JOB");
    SysBlank = number("BLANK");
    SysLogo = number("LOGO");
    SysLine1 = text("LINE1");
    SysLine2 = text("LINE2");
    SysLine3 = text("LINE3");
    SysLine4 = text("LINE4");
    SysRemark1 = text("REMARK1");
    SysRemark2 = text("REMARK2");
}

// Runs `read` over the settings row; false when it could not be read.
bool withSettingsRow(const db::Connection& connection, const std::function<void(const Text&, const Number&)>& read)
{
    try {
        QSqlQuery q = db::Run(connection, QStringLiteral("select * from sevrsys"));
        if (!q.next())
            return false;
        // The accessors capture q by reference, so they are valid only during this call, and read
        // must not keep them.
        read([&q](const char* column) { return q.value(QLatin1String(column)).toString(); },
             [&q](const char* column) { return q.value(QLatin1String(column)).toInt(); });
        return true;
    } catch (const db::Error&) {
        return false;
    }
}
} // namespace

bool LoadJobSettings(const db::Connection& connection)
{
    return withSettingsRow(connection, [](const Text& text, const Number& number) {
        readDocumentSettings(text, number);
        SysPrefix1 = text("PREFIX1");
        SysPrefix2 = text("PREFIX2");
        SysPrefix3 = text("PREFIX3");
        SysPrefix4 = text("PREFIX4");
        SysAfterFi = number("AFTER_FI");
        SysCatagory = text("CATAGORY");
        // An empty or non-numeric port counts as no drawer.
        SysComPort = text("COM_PORT").trimmed().toInt();
        SysTypeVat = text("TYPE_VAT");
        SysFPer1 = text("F_PER1");
    });
}

bool ReloadDocumentSettings(const db::Connection& connection)
{
    // readDocumentSettings fits the reader signature directly, so a reload rewrites only the
    // layout and title globals and leaves prefixes and F_PER1 alone.
    return withSettingsRow(connection, readDocumentSettings);
}

TaxSystem CurrentTaxSystem()
{
    TaxSystem t;
    // Example: F_PER1 "0" gives flat-rate, SysPrefix1 and digit '1'; "1", an empty text or any
    // other value gives VAT, SysPrefix2 and digit '2'.
    t.vat = SysFPer1 != QLatin1String("0");
    t.prefix = t.vat ? SysPrefix2 : SysPrefix1;
    t.digit = t.vat ? QLatin1Char('2') : QLatin1Char('1');
    return t;
}
