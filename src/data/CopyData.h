#pragma once
#include <QString>

// Moving a whole shop between a SQLite data.abs and a PostgreSQL server.
namespace copydata {

// A place holding a shop: "postgresql://..." (or "postgres://...") names a
// server database; anything else is a data.abs file or a data folder
// holding one.
struct Place {
    bool server = false;
    QString location; // the URI, or the data.abs path
};
Place ParsePlace(const QString& text);

struct Outcome {
    bool ok = false;
    QString message; // Thai
    QString report;  // rows and money sums per table, as checked
};

// Copies every table of `from` into `to` in one transaction. The target must
// be empty: a data.abs that does not exist yet, or a server database without
// tables. Automatic row numbers keep their values (and the server's counters
// continue after them). After the copy the row counts and money sums of
// every table are compared on both sides; any difference undoes the copy.
Outcome Copy(const QString& from, const QString& to);

} // namespace copydata
