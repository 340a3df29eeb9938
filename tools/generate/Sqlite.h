#pragma once
#include "data/Schema.h"

#include <sqlite3.h>
#include <string>
#include <vector>

// The generator writes the shop's file directly through SQLite, with one
// prepared insert per table. Any failure ends the run with its cause.
struct Db {
    sqlite3* handle = nullptr;
    void exec(const std::string& sql);
    // The first column of the first row of `sql`, as text ("" when none).
    std::string text(const std::string& sql);
};

// One prepared insert: bind each value in column order, then row(). Every
// value is checked against its column as the schema declares it, as the
// program's own saves keep them (a server refuses anything else): text only
// into text columns and never longer than the column, numbers only into
// number columns, small integers whole and within 16 bits.
class Insert {
public:
    Insert(Db& db, const std::string& table, const std::vector<std::string>& columns);
    ~Insert();
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& operator<<(const std::string& v);
    Insert& operator<<(const char* v) { return *this << std::string(v); }
    Insert& operator<<(double v);
    Insert& operator<<(int v) { return *this << double(v); }
    void row();

private:
    const schema::Column& current() const;
    [[noreturn]] void refuse(const std::string& why) const;

    std::string m_table;
    std::vector<schema::Column> m_columns;
    sqlite3_stmt* m_statement = nullptr;
    int m_at = 0;
};
