/*
 * Turns a selection mode and the texts of the start and end boxes into SQL on the customer table,
 * and reads rows back with upper-case column names. Info holds each mode's fixed settings.
 * selection builds a mode's where-clause and bound parameters, and BuildResult, ResultQuery and
 * ResultRows all start from it, so the grid and the printed documents pick the same customers in
 * the same order: the mode's column, with CUST_NO breaking ties. The prefix modes pair a bounded
 * range from CaselessPrefixRange with an escaped LIKE pattern from PrefixPattern. ResultRows reads
 * by key, one page at a time, continuing after the last row of the previous page.
 */
#include "labels/CustomerSelection.h"

#include "data/Schema.h"
#include "ui/RegisterList.h"

#include <QHash>
#include <memory>
#include <QSqlRecord>

namespace labels {

// Indexed by the Mode's integer value, so the entries must stay in enum order; the index is not
// checked. Code and Fourth enable the start box and are ranges, while Name, Province and Grade are
// prefix searches on the end box.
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

// Column names are upper-cased so that lookups such as value("CUST_NO") work whatever case the
// driver reports. The column list comes from the query's record and the rows from RowsFromQuery.
// Errors are not caught here; the window catches db::Error around these reads.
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

// The argument is upper-cased before the lookup, so a column name in any case matches. An empty
// result means the column is hidden, and fillGrid and ResultQuery both rely on that.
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

// Example: "50%_a" becomes "50\%\_a%". An empty text gives just "%", which matches every non-null
// value.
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

// low is the text cased one way, and high is the text cased the other way with its last UTF-16
// unit raised by one; under a binary order that brackets every ASCII-case variant of the prefix. A
// text without letters shows it plainly: "12" gives low "12" and high "13".
PrefixRange CaselessPrefixRange(const QString& text)
{
    PrefixRange range{registers::AsciiCase(text, true), {}};
    if (text.isEmpty())
        return range;
    QString high = registers::AsciiCase(text, false);
    const char16_t last = high.back().unicode();
    // Below the surrogate range the last unit can simply be incremented. At 0xD7FF or above, a
    // character is appended instead of changing the last one.
    if (last < 0xD7FF)
        high.back() = QChar(char16_t(last + 1));
    else
        high += QString::fromUcs4(U"\U0010FFFF", 1); // past every character a name holds
    range.high = high;
    return range;
}

namespace {
// Which customers a mode picks and in what order.
struct Selection {
    QString column;    // the mode's column; the code breaks its ties
    // Where-clause text with named placeholders, all of them bound from params.
    QString condition;
    QVariantMap params;
};

// Prefix modes use only the end box; range modes use both boxes, in either order.
Selection selection(Mode mode, const QString& start, const QString& end)
{
    Selection s;
    s.column = Info(mode).field;
    switch (mode) {
    case Mode::Name:
    case Mode::Province:
    case Mode::Grade: {
        // Example: end "ab" in Name mode gives "CUST_NAME >= :lo and CUST_NAME < :hi and
        // upper(CUST_NAME) like upper(:mEnd) escape '\'" with :mEnd "ab%". An empty end leaves out
        // the :hi bound and binds the pattern "%".
        const PrefixRange range = CaselessPrefixRange(end);
        // "like" checks the case of each letter inside the range, as SQLite
        // folds it; the range lets the index find the rows.
        s.condition = QStringLiteral("%1 >= :lo%2 and upper(%1) like upper(:mEnd) escape '\\'")
                          .arg(s.column, range.high.isEmpty() ? QString() : QStringLiteral(" and %1 < :hi").arg(s.column));
        s.params = {{QStringLiteral(":lo"), range.low}, {QStringLiteral(":mEnd"), PrefixPattern(end)}};
        if (!range.high.isEmpty())
            s.params.insert(QStringLiteral(":hi"), range.high);
        break;
    }
    case Mode::Code:
    case Mode::Fourth: {
        // Plain character-by-character comparison decides the lower end.
        const bool backwards = QString::compare(end, start, Qt::CaseSensitive) < 0;
        s.condition = QStringLiteral("%1 >= :mBegin and %1 <= :mEnd").arg(s.column);
        s.params = {{QStringLiteral(":mBegin"), backwards ? end : start},
                    {QStringLiteral(":mEnd"), backwards ? start : end}};
        break;
    }
    }
    return s;
}

// When the mode's column is CUST_NO it is used alone, so it never appears twice. ResultRows' key
// condition depends on this exact order.
QString orderOf(const Selection& s)
{
    return s.column == QLatin1String("CUST_NO") ? s.column : s.column + QStringLiteral(", CUST_NO");
}
} // namespace

// Reads every matching customer in a single query.
RowSet BuildResult(const db::Connection& connection, Mode mode, const QString& start, const QString& end)
{
    const Selection s = selection(mode, start, end);
    return ReadRows(connection,
                    QStringLiteral("select * from customer where %1 order by %2").arg(s.condition, orderOf(s)),
                    s.params);
}

// Gives the grid the same condition with no order by clause, and passes the order separately as
// order and lead. The columns are the schema's customer columns in schema order, minus those
// GridTitle hides.
ResultStatement ResultQuery(Mode mode, const QString& start, const QString& end)
{
    const Selection s = selection(mode, start, end);
    ResultStatement r;
    for (const schema::Column& column : schema::FindTable(QStringLiteral("customer"))->columns)
        if (!GridTitle(column.name).isEmpty())
            r.columns << column.name.toUpper();
    r.sql = QStringLiteral("select %1 from customer where %2").arg(r.columns.join(QStringLiteral(", ")), s.condition);
    r.params = s.params;
    r.order = s.column == QLatin1String("CUST_NO") ? QStringList{s.column} : QStringList{s.column, QStringLiteral("CUST_NO")};
    r.lead = s.column;
    return r;
}

// Each call of the factory returns an independent reader with its own State, so a reader can be
// made again to restart from the first row. After each page the reader saves the last row's column
// value and code, and the next query asks only for rows after that pair in the (column, CUST_NO)
// order.
print::RowReaderFactory ResultRows(const db::Connection& connection, Mode mode, const QString& start,
                                   const QString& end, int pageRows)
{
    const Selection s = selection(mode, start, end);
    return [&connection, s, pageRows]() -> print::RowReader {
        struct State {
            QList<print::Row> page;
            qsizetype at = 0;
            bool last = false;
            bool first = true;
            QVariant keyColumn, keyCode;
        };
        auto state = std::make_shared<State>();
        return [&connection, s, pageRows, state](print::Row& row) {
            // A query runs only when the current page is used up. last is set once a page comes
            // back short, so no further query is made after it.
            if (state->at >= state->page.size()) {
                if (state->last)
                    return false;
                QString condition = s.condition;
                QVariantMap params = s.params;
                if (!state->first) {
                    // After the last row read: on (column, code), or code alone.
                    condition += s.column == QLatin1String("CUST_NO")
                        ? QStringLiteral(" and CUST_NO > :k_no")
                        : QStringLiteral(" and %1 >= :k_col and (%1 > :k_col2 or CUST_NO > :k_no)").arg(s.column);
                    params.insert(QStringLiteral(":k_no"), state->keyCode);
                    if (s.column != QLatin1String("CUST_NO")) {
                        params.insert(QStringLiteral(":k_col"), state->keyColumn);
                        params.insert(QStringLiteral(":k_col2"), state->keyColumn);
                    }
                }
                state->page = ReadRows(connection,
                                       QStringLiteral("select * from customer where %1 order by %2 limit %3")
                                           .arg(condition, orderOf(s))
                                           .arg(pageRows),
                                       params)
                                  .rows;
                state->at = 0;
                state->first = false;
                // A page shorter than pageRows means the rows have run out. When the total is an
                // exact multiple of pageRows, one more query comes back empty and ends the
                // reading.
                state->last = state->page.size() < pageRows;
                if (state->page.isEmpty())
                    return false;
                state->keyColumn = state->page.last().value(s.column);
                state->keyCode = state->page.last().value(QStringLiteral("CUST_NO"));
            }
            // Each row is moved out of the page, so it is handed out only once.
            row = std::move(state->page[state->at++]);
            return true;
        };
    };
}

} // namespace labels
