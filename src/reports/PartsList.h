#pragma once
#include "data/Database.h"
#include "print/Document.h"

#include <QList>
#include <QString>

// The parts list: a search over the part register with each part's quantity
// on hand, shown a page at a time and printed whole.
namespace partslist {

enum class SearchBy { Name, NamePart, Code, CodePart, Group, All };
enum class SortBy { Name, Code };

struct Search {
    SearchBy by = SearchBy::Name;
    QString text;
    SortBy sort = SortBy::Name;
};

struct Line {
    QString code;
    QString name;
    QString unit;
    QString group;
    double onHand = 0; // as every screen shows it (StockOnHand, 0 for parts not kept in stock)
};

// `limit` lines from place `offset` (0-based) of the search's order. Each
// call is one short query: no cursor stays open between pages, so a list
// left on screen never holds the database against other workstations.
QList<Line> Fetch(const db::Connection& connection, const Search& search, int offset, int limit);
// Every line of the search, in order (for the printed list).
QList<Line> FetchAll(const db::Connection& connection, const Search& search);

// The printed list: US Letter portrait, 10 mm margins.
print::Document Document(const QList<Line>& lines);

// Registers "partslist" with the command-line PDF export:
//   --by 1..6 (the search choice, 6 = all parts), --text T, --sort name|code
void RegisterExporter();

// The figure as the list shows it: the shortest decimal form.
QString OnHandText(double onHand);

} // namespace partslist
