#include "JobSettings.h"
#include "JobGlobals.h"

#include <QSqlQuery>

bool LoadJobSettings(const db::Connection& connection)
{
    try {
        QSqlQuery q = db::Run(connection, QStringLiteral("select * from sevrsys"));
        if (!q.next())
            return false;
        auto text = [&q](const char* column) { return q.value(QLatin1String(column)).toString(); };
        auto number = [&q](const char* column) { return q.value(QLatin1String(column)).toInt(); };
        SysPrnJob = text("PRN_JOB");
        SysPrefix1 = text("PREFIX1");
        SysPrefix2 = text("PREFIX2");
        SysPrefix3 = text("PREFIX3");
        SysPrefix4 = text("PREFIX4");
        SysAfterFi = number("AFTER_FI");
        SysLine1 = text("LINE1");
        SysLine2 = text("LINE2");
        SysLine3 = text("LINE3");
        SysLine4 = text("LINE4");
        SysRemark1 = text("REMARK1");
        SysRemark2 = text("REMARK2");
        SysCatagory = text("CATAGORY");
        SysBlank = number("BLANK");
        SysPaper = number("PAPER");
        SysPaper1 = number("PAPER1");
        SysLogo = number("LOGO");
        // An empty or non-numeric port counts as no drawer.
        SysComPort = text("COM_PORT").trimmed().toInt();
        SysTypeVat = text("TYPE_VAT");
        SysFPer1 = text("F_PER1");
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

bool ReloadDocumentSettings(const db::Connection& connection)
{
    try {
        QSqlQuery q = db::Run(connection, QStringLiteral("select * from sevrsys"));
        if (!q.next())
            return false;
        auto text = [&q](const char* column) { return q.value(QLatin1String(column)).toString(); };
        auto number = [&q](const char* column) { return q.value(QLatin1String(column)).toInt(); };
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
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

TaxSystem CurrentTaxSystem()
{
    TaxSystem t;
    t.vat = SysFPer1 != QLatin1String("0");
    t.prefix = t.vat ? SysPrefix2 : SysPrefix1;
    t.digit = t.vat ? QLatin1Char('2') : QLatin1Char('1');
    return t;
}
