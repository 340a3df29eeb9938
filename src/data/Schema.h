#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The tables of the shop's database, in one place. The DDL for each engine,
// the column widths the program enforces, and the version of the schema all
// come from here.
namespace schema {

enum class ColumnType { Text, Float, SmallInt, Integer, AutoInc, Graphic, Memo };

struct Column {
    QString name;
    ColumnType type;
    int width = 0; // text columns only
};

struct Table {
    QString name;
    QList<Column> columns;
    const Column* column(const QString& name) const; // case-insensitive; null if absent
};

struct Index {
    QString name;
    QString table;
    QString expression; // column list or an expression, as written in SQL
    bool unique = false;
    QString where;      // a partial index: only the rows meeting this condition
};

enum class Engine { Sqlite, Postgres };

// The version that CreateStatements() builds and that upgrades lead to. A
// change to the tables or indexes raises it and adds a step, written out in
// full, to SchemaUpgrade.cpp.
int CurrentVersion();

const QList<Table>& Tables();
const Table* FindTable(const QString& name); // case-insensitive
const QList<Index>& Indexes();

// CREATE TABLE and CREATE INDEX statements of the whole schema, then the
// kept tables.
QStringList CreateStatements(Engine engine);
// The tables the database keeps itself, through triggers, from the shop's
// tables: `line_code` holds every part code the job lines have used (in
// capitals), so that a search for a part of a code reads the codes, not
// every line. They are not among Tables(): a copy of the shop refills them
// as its lines go in, and they are never counted or emptied as data (a
// code whose lines are gone only finds nothing).
QStringList KeptTableStatements(Engine engine);
QString CreateIndexStatement(const Index& index);

// Width of a text column, 0 for other columns or unknown ones.
int TextWidth(const QString& table, const QString& column);

// The first column of `values` (column name -> value) whose text is longer
// than its column allows, or an empty text when all fit. Both engines then
// behave alike: PostgreSQL refuses over-long text, SQLite would store it.
QString FirstTooLong(const QString& table, const QVariantMap& values);

} // namespace schema
