/*
 * Reads an engine's query plan for a test's select and draws facts from it. On SQLite the plan
 * comes from explain query plan with the parameters bound. On PostgreSQL withLiterals first writes
 * the parameters into the text, and sequential scans are turned off for the explain and reset
 * afterwards. PlanLines returns the raw lines, PlanSeeksRange looks for a bounded index seek on
 * one column, and IndexesInPlan pulls out the index names.
 */
#include "QueryPlan.h"

#include <QMetaType>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace {
void execOrThrow(QSqlQuery& query, const QString& sql)
{
    if (!query.exec(sql))
        throw std::runtime_error((query.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']')).toStdString());
}

// The server does not prepare an explain: the test's values go in as
// literals.
QString withLiterals(const QString& sql, const QVariantMap& params)
{
    // The captured name keeps its colon, so params must be keyed with it, for example ":brand"; a
    // name with no entry throws below.
    static const QRegularExpression name(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    QString out;
    qsizetype from = 0;
    for (auto it = name.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += sql.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        if (!params.contains(m.captured()))
            throw std::runtime_error(("no value for " + m.captured() + " in " + sql).toStdString());
        const QVariant v = params.value(m.captured());
        // Numbers go in bare and anything else as a quoted string with inner quotes doubled: with
        // :a = 5 and :b = "O'Neil", "a = :a and b = :b" becomes "a = 5 and b = 'O''Neil'".
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            out += v.toString();
            break;
        default:
            out += QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        }
    }
    return out + sql.mid(from);
}
} // namespace

QStringList PlanLines(const db::Connection& connection, const QString& select, const QVariantMap& params)
{
    QStringList lines;
    if (!connection.isPostgres()) {
        QSqlQuery plan = db::Run(connection, QStringLiteral("explain query plan ") + select, params);
        while (plan.next())
            lines << plan.value(QStringLiteral("detail")).toString();
        return lines;
    }
    QSqlQuery query(connection.database());
    execOrThrow(query, QStringLiteral("set enable_seqscan = off"));
    const QString explain = QStringLiteral("explain ") + withLiterals(select, params);
    const bool planned = query.exec(explain);
    // The message is kept before the reset runs, and the reset comes before the throw, so a
    // failing explain does not leave sequential scans off for the connection's later statements.
    const QString problem = planned ? QString() : query.lastError().text();
    while (planned && query.next())
        lines << query.value(0).toString();
    QSqlQuery reset(connection.database());
    execOrThrow(reset, QStringLiteral("reset enable_seqscan"));
    if (!planned)
        throw std::runtime_error((problem + QStringLiteral(" [") + explain + QLatin1Char(']')).toStdString());
    return lines;
}

bool PlanSeeksRange(const db::Connection& connection, const QString& select, const QVariantMap& params,
                    const QString& column)
{
    // SQLite: "SEARCH t USING INDEX i (COL>? AND COL<?)"; PostgreSQL:
    // "Index Cond: (((col)::text >= 'a'::text) AND ((col)::text <= 'b'::text))".
    const QString name = column.toLower();
    bool seeks = false;
    // Not one SQLite step reads a whole index or table.
    static const QRegularExpression wholeScan(QStringLiteral("^SCAN \\S+ USING|^SCAN [a-z_]+$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // On SQLite, a step that reads a whole table or index ends the answer as false, unless its
    // line says ordered or range; a bounded line elsewhere in the plan cannot make up for it.
    for (QString line : PlanLines(connection, select, params)) {
        if (!connection.isPostgres() && wholeScan.match(line).hasMatch() &&
            !line.contains(QLatin1String("ordered")) && !line.contains(QLatin1String("range")))
            return false;
        static const QRegularExpression casts(QStringLiteral("::\\w+|[ ()]"));
        // Casts, blanks and parentheses are stripped, so both engines reduce to forms like
        // "indexcond:col>='a'andcol<='b'" or "searchtusingindexicol>?andcol<?", with the column
        // name right before each comparison.
        line = line.toLower().remove(casts);
        const bool index = line.contains(QLatin1String("index")) || line.contains(QLatin1String("indexcond"));
        if (index && line.contains(name + QLatin1Char('>')) && line.contains(name + QLatin1Char('<')))
            seeks = true;
    }
    return seeks;
}

QStringList IndexesInPlan(const db::Connection& connection, const QString& select, const QVariantMap& params)
{
    QStringList names;
    if (!connection.isPostgres()) {
        // Matches both "USING INDEX i" and "USING COVERING INDEX i" and keeps the name; steps
        // without an index add nothing.
        static const QRegularExpression sqliteIndex(QStringLiteral("USING (?:COVERING )?INDEX (\\S+)"));
        QSqlQuery plan = db::Run(connection, QStringLiteral("explain query plan ") + select, params);
        while (plan.next()) {
            const QRegularExpressionMatch m = sqliteIndex.match(plan.value(QStringLiteral("detail")).toString());
            if (m.hasMatch())
                names << m.captured(1);
        }
        return names;
    }
    static const QRegularExpression serverIndex(
        QStringLiteral("(?:Index (?:Only )?Scan (?:Backward )?using|Bitmap Index Scan on) (\\S+)"));
    QSqlQuery query(connection.database());
    execOrThrow(query, QStringLiteral("set enable_seqscan = off"));
    const QString explain = QStringLiteral("explain ") + withLiterals(select, params);
    const bool planned = query.exec(explain);
    const QString problem = planned ? QString() : query.lastError().text();
    while (planned && query.next()) {
        const QRegularExpressionMatch m = serverIndex.match(query.value(0).toString());
        if (m.hasMatch())
            names << m.captured(1);
    }
    QSqlQuery reset(connection.database());
    execOrThrow(reset, QStringLiteral("reset enable_seqscan"));
    if (!planned)
        throw std::runtime_error((problem + QStringLiteral(" [") + explain + QLatin1Char(']')).toStdString());
    return names;
}
