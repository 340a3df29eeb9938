#include "labels/CustomerSelection.h"

#include <QHash>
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

QString GridTitle(const QString& column)
{
    static const QHash<QString, QString> titles{
        {QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า")},
        {QStringLiteral("CUST_FLAG"), QStringLiteral("สถานะ")},
        {QStringLiteral("CUST_HEAD"), QStringLiteral("คำนำหน้า")},
        {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า")},
        {QStringLiteral("CUST_BIRTH"), QStringLiteral("วันเกิด")},
        {QStringLiteral("CUST_ATTN"), QStringLiteral("ผู้ติดต่อ")},
        {QStringLiteral("CUST_ADD1"), QStringLiteral("ที่อยู่")},
        {QStringLiteral("CUST_ADD2"), QStringLiteral("ที่อยู่ (ต่อ)")},
        {QStringLiteral("CUST_ADD3"), QStringLiteral("ที่อยู่ 3")},
        {QStringLiteral("CUST_ADD4"), QStringLiteral("จังหวัด")},
        {QStringLiteral("CUST_ADD5"), QStringLiteral("-----")},
        {QStringLiteral("CUST_SEX"), QStringLiteral("เพศ")},
        {QStringLiteral("CUST_ZIP"), QStringLiteral("รหัสไปรษณีย์")},
        {QStringLiteral("CUST_TEL"), QStringLiteral("โทร.")},
        {QStringLiteral("CUST_FAX"), QStringLiteral("FAX")},
        {QStringLiteral("CUST_MOBILE"), QStringLiteral("มือถือ")},
        {QStringLiteral("CUST_EMAIL"), QStringLiteral("Email")},
        {QStringLiteral("CUST_CRE"), QStringLiteral("เครดิต")},
        {QStringLiteral("CUST_DISC"), QStringLiteral("ส่วนลด %")},
        {QStringLiteral("CUST_GROUP"), QStringLiteral("เกรด")},
        {QStringLiteral("CUST_PICT"), QStringLiteral("รูปแผนที่")},
        {QStringLiteral("CUST_ADDRESS"), QStringLiteral("สถานที่บริการ")},
    };
    const QString upper = column.toUpper();
    if (upper == QLatin1String("CUST_CARD"))
        return {}; // the ID-card number is not for the counter's screen
    // A column added to the table later shows under a plain Thai title.
    return titles.value(upper, QStringLiteral("ข้อมูลอื่น"));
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
