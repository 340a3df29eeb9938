#pragma once
#include "data/Database.h"
#include "print/Document.h"

#include <QList>
#include <QString>
#include <memory>

// The parts list: a search over the part register with each part's quantity
// on hand, shown and printed a page at a time.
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

// Up to `limit` lines of the search in its order, from the first or from
// the line after `after` (by the order's key: the name and the code, or the
// code). Each call is one short query that reads from the order's index on
// and stops at `limit`, with the stock of those lines alone: no cursor stays
// open between pages, so a list left on screen never holds the database
// against other workstations.
QList<Line> Fetch(const db::Connection& connection, const Search& search, int limit, const Line* after = nullptr);
// Every line of the search, in order, read a page at a time.
QList<Line> FetchAll(const db::Connection& connection, const Search& search);

// The printed list: US Letter portrait, 10 mm margins.
print::Document Document(const QList<Line>& lines);
// The same list a page at a time over the search's lines, read `pageLines`
// at a time by key as the pages need them. `connection` outlives the pages.
std::unique_ptr<print::PageSource> Pages(const db::Connection& connection, const Search& search,
                                         int pageLines = 500);

// Registers "partslist" with the command-line PDF export:
//   --by 1..6 (the search choice, 6 = all parts), --text T, --sort name|code
void RegisterExporter();

// The figure as the list shows it: the shortest decimal form.
QString OnHandText(double onHand);

} // namespace partslist
