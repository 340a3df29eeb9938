#pragma once
#include "data/Database.h"

#include <QString>

// The quantity on hand of a part is never stored: it is the part's base
// quantity (part.PRO_TOTAL) plus what was bought into stock (order1 lines
// posted 4) minus what was sold (invoice1 lines posted 3) minus what was used
// on jobs (service1 lines posted 1). Lines with any other posting mark, and
// the lines of the other document tables, do not move stock. A missing part
// row, quantity or sum counts as 0.
//
// Every screen and report that shows the figure uses one of the two forms
// below; both are built from the same SQL.

// The quantity on hand of one part code.
double StockOnHand(const db::Connection& connection, const QString& proNo);

// The same figure as an SQL expression over a row of `part` seen under the
// alias `partAlias` (for example "p" in "select ... from part p"), so that a
// list computes it for each row as the row is fetched. `partAlias` is a name
// chosen by the program, never user text.
QString StockOnHandSql(const QString& partAlias);

// What a screen shows as a part's quantity on hand: service charges and other
// parts not kept in stock (CUT_STOCK other than "1") show 0.
double ShownStockOnHand(const QString& cutStock, double stockOnHand);
