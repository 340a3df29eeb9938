#pragma once
#include "data/Database.h"
#include "print/Report.h"

#include <QStringList>

// Which customers the label window picks, and how.
namespace labels {

enum class Mode { Code, Name, Province, Fourth, Grade };
inline constexpr Mode AllModes[] = {Mode::Code, Mode::Name, Mode::Province, Mode::Fourth, Mode::Grade};

struct ModeInfo {
    QString caption;       // the item of "เรียงลำดับโดย"
    QString choiceSql;     // the choice list
    bool startEnabled;     // start button and start box
    QString endCaption;    // caption of the end button
    QString field;         // the column copied from the choice list
    bool prefixSearch;     // the result is every customer whose field begins with the end box
};
const ModeInfo& Info(Mode mode);

// Rows with their column names in the statement's order (for the grid).
struct RowSet {
    QStringList columns;
    QList<print::Row> rows;
    bool isEmpty() const { return rows.isEmpty(); }
};
RowSet ReadRows(const db::Connection& connection, const QString& sql, const QVariantMap& params = {});

RowSet ChoiceList(const db::Connection& connection, Mode mode);

// The grid's column title for a column of `customer`, in the register's
// words; empty for a column the grid does not show (the ID-card number).
QString GridTitle(const QString& column);

// "begins with": the user's text with LIKE's wildcards escaped (escape '\'),
// followed by "%".
QString PrefixPattern(const QString& text);

// The customers of a mode for the start and end boxes: a text range (either
// way round, both ends included) in the modes code and fourth, a prefix of
// the end box in the others.
// Each is a bounded range on the mode's index (its column, then the code).
RowSet BuildResult(const db::Connection& connection, Mode mode, const QString& start, const QString& end);

// The same customers in the same order as a statement for a grid that reads
// them a page at a time by key (ui/LocatePages): the columns the grid shows
// (every column of the customer table in its order but the ID-card number),
// the mode's condition, and the order's expressions, the mode's column
// first with the code breaking its ties.
struct ResultStatement {
    QStringList columns;
    QString sql;
    QVariantMap params;
    QStringList order;
    QString lead; // the order's first expression, which the index seeks with
};
ResultStatement ResultQuery(Mode mode, const QString& start, const QString& end);

// The same customers in the same order, read by key a page of `pageRows` at
// a time, each page one short query (for the printed documents).
// `connection` outlives every reader.
print::RowReaderFactory ResultRows(const db::Connection& connection, Mode mode, const QString& start,
                                   const QString& end, int pageRows = 500);

// The bounds of "begins with `text`, ASCII letters in either case" on a
// binary order: every such text t has low <= t < high. `high` is empty when
// there is no upper bound (an empty text).
struct PrefixRange {
    QString low, high;
};
PrefixRange CaselessPrefixRange(const QString& text);

} // namespace labels
