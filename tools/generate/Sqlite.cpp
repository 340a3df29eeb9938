#include "Sqlite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Runs SQL on an open SQLite handle and binds type-checked values into one prepared insert per
// table, ending the process with exit code 2 and a message naming the cause on any failure. Insert
// looks up each column in the schema once. Each << checks a value against the next column and
// binds it, and row() insists every column was bound before it steps and resets the statement for
// the next row.
void Db::exec(const std::string& sql)
{
    char* error = nullptr;
    // The message pointer can come back null, so "?" is printed in its place.
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n  [%s]\n", error ? error : "?", sql.c_str());
        std::exit(2);
    }
}

std::string Db::text(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n  [%s]\n", sqlite3_errmsg(handle), sql.c_str());
        std::exit(2);
    }
    std::string value;
    // Only the first row's first column is read; no row or a NULL value leaves the result empty.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

Insert::Insert(Db& db, const std::string& table, const std::vector<std::string>& columns) : m_table(table)
{
    const schema::Table* t = schema::FindTable(QString::fromStdString(table));
    std::string names, marks;
    // Columns {"A", "B"} on table t give "insert into t (A,B) values (?,?)"; an unknown table
    // makes the first column fail here.
    for (const std::string& c : columns) {
        const schema::Column* column = t ? t->column(QString::fromStdString(c)) : nullptr;
        if (!column) {
            std::fprintf(stderr, "%s.%s: no such column\n", table.c_str(), c.c_str());
            std::exit(2);
        }
        m_columns.push_back(*column);
        names += (names.empty() ? "" : ",") + c;
        marks += marks.empty() ? "?" : ",?";
    }
    const std::string sql = "insert into " + table + " (" + names + ") values (" + marks + ")";
    if (sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n  [%s]\n", sqlite3_errmsg(db.handle), sql.c_str());
        std::exit(2);
    }
}

Insert::~Insert() { sqlite3_finalize(m_statement); }

const schema::Column& Insert::current() const
{
    // m_at counts the values bound so far in this row, so it is also the 0-based index of the next
    // column.
    if (size_t(m_at) >= m_columns.size())
        refuse("more values than columns");
    return m_columns[size_t(m_at)];
}

void Insert::refuse(const std::string& why) const
{
    const std::string column =
        size_t(m_at) < m_columns.size() ? m_columns[size_t(m_at)].name.toStdString() : std::string("?");
    std::fprintf(stderr, "%s.%s: %s\n", m_table.c_str(), column.c_str(), why.c_str());
    std::exit(2);
}

Insert& Insert::operator<<(const std::string& v)
{
    const schema::Column& c = current();
    // Text and Memo columns take text, and only Text is held to a width; the byte count is tested
    // first because it is never below the UTF-16 length, so the QString conversion runs only when
    // the bytes exceed the width.
    if (c.type != schema::ColumnType::Text && c.type != schema::ColumnType::Memo)
        refuse("text \"" + v + "\" for a number column");
    // Widths count characters as the program does (UTF-16 units; Thai lies
    // in the basic plane).
    if (c.type == schema::ColumnType::Text && int(v.size()) > c.width && QString::fromStdString(v).size() > c.width)
        refuse("\"" + v + "\" is longer than " + std::to_string(c.width) + " characters");
    // SQLite bind indices start at 1, so the pre-increment binds this column and advances;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so v may go once this returns.
    sqlite3_bind_text(m_statement, ++m_at, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
}

Insert& Insert::operator<<(double v)
{
    const schema::Column& c = current();
    if (!std::isfinite(v))
        refuse("a value that is not a number");
    switch (c.type) {
    case schema::ColumnType::Float:
        sqlite3_bind_double(m_statement, ++m_at, v);
        break;
    case schema::ColumnType::SmallInt:
    case schema::ColumnType::Integer: {
        // Whole numbers only, within 32767 either way for SmallInt or 2147483647 for Integer: 2.5,
        // or 40000 into a SmallInt column, is refused.
        const double limit = c.type == schema::ColumnType::SmallInt ? 32767.0 : 2147483647.0;
        if (v != std::floor(v) || std::fabs(v) > limit)
            refuse(std::to_string(v) + " is not a whole number the column holds");
        sqlite3_bind_int64(m_statement, ++m_at, sqlite3_int64(v));
        break;
    }
    // Text, Memo and any type not listed above take no number.
    default:
        refuse("number " + std::to_string(v) + " for a text column");
    }
    return *this;
}

void Insert::row()
{
    // A short row is refused rather than stepped, so no column is ever left with the previous
    // row's binding.
    if (size_t(m_at) != m_columns.size())
        refuse("fewer values than columns");
    if (sqlite3_step(m_statement) != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", m_table.c_str(), sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        std::exit(2);
    }
    // Reset keeps the statement prepared for the next row, and the count check above makes every
    // binding be replaced before the next step.
    sqlite3_reset(m_statement);
    m_at = 0;
}
