#include "labels/CustomerSelection.h"

#include <QSqlRecord>

namespace labels {

const ModeInfo& Info(Mode mode)
{
    static const ModeInfo infos[] = {
        {QStringLiteral("รหัสลูกค้า"), QStringLiteral("Select Cust_No,Cust_Name from Customer order by Cust_No"),
         true, QStringLiteral("สิ้นสุด"), QStringLiteral("CUST_NO"), false},
        {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("Select Cust_No,Cust_Name from Customer order by Cust_Name"),
         false, QStringLiteral("ค้นหา"), QStringLiteral("CUST_NAME"), true},
        {QStringLiteral("จังหวัด"), QStringLiteral("Select Distinct Cust_Add4 from Customer order by Cust_Add4"),
         false, QStringLiteral("ค้นหา"), QStringLiteral("CUST_ADD4"), true},
        {QStringLiteral("-----"), QStringLiteral("Select Distinct Cust_Add5 from Customer order by Cust_Add5"),
         true, QStringLiteral("สิ้นสุด"), QStringLiteral("CUST_ADD5"), false},
        {QStringLiteral("เกรด"), QStringLiteral("Select Distinct Cust_Group from Customer order by Cust_Group"),
         false, QStringLiteral("ค้นหา"), QStringLiteral("CUST_GROUP"), true},
    };
    return infos[int(mode)];
}

RowSet ReadRows(const db::Connection& connection, const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = db::Run(connection, sql, params);
    RowSet set;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        set.columns.append(record.fieldName(i).toUpper());
    set.rows = print::RowsFromQuery(query);
    return set;
}

RowSet ChoiceList(const db::Connection& connection, Mode mode)
{
    return ReadRows(connection, Info(mode).choiceSql);
}

QString PrefixPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped + QLatin1Char('%');
}

RowSet BuildResult(const db::Connection& connection, Mode mode, const QString& start, const QString& end)
{
    switch (mode) {
    case Mode::Name:
        return ReadRows(connection,
                        QStringLiteral("Select * from Customer where upper(Cust_Name) like upper(:mEnd) escape '\\' order by Cust_Name "),
                        {{QStringLiteral(":mEnd"), PrefixPattern(end)}});
    case Mode::Province:
        return ReadRows(connection,
                        QStringLiteral("Select * from Customer where upper(Cust_Add4) like upper(:mEnd) escape '\\' order by Cust_Add4 "),
                        {{QStringLiteral(":mEnd"), PrefixPattern(end)}});
    case Mode::Grade:
        return ReadRows(connection,
                        QStringLiteral("Select * from Customer where upper(Cust_Group) like upper(:mEnd) escape '\\' order by Cust_Group "),
                        {{QStringLiteral(":mEnd"), PrefixPattern(end)}});
    case Mode::Code:
    case Mode::Fourth: {
        // Plain character-by-character comparison decides the lower end.
        const bool backwards = QString::compare(end, start, Qt::CaseSensitive) < 0;
        const QVariantMap params{{QStringLiteral(":mBegin"), backwards ? end : start},
                                 {QStringLiteral(":mEnd"), backwards ? start : end}};
        if (mode == Mode::Code)
            return ReadRows(connection,
                            QStringLiteral("Select * from Customer Where  Cust_No  >= :mBegin and Cust_No <= :mEnd order by Cust_No "),
                            params);
        return ReadRows(connection,
                        QStringLiteral("Select * from Customer where Cust_Add5  between :mBegin and :mEnd order by Cust_Add5 "),
                        params);
    }
    }
    return {};
}

} // namespace labels
