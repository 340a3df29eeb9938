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
// The rules above are written once (StockOnHand.cpp); the single figure and
// the figures of a list are both built from them, and come out alike.

// The quantity on hand of one part code.
double StockOnHand(const db::Connection& connection, const QString& proNo);

// For a list: the stock moved of the parts whose codes `codes` selects (a
// subquery of one column of part codes, such as "select PRO_NO from page"),
// one row per part with lines that move stock, with the columns PRO_NO,
// BOUGHT, SOLD and USED. Only those parts' lines are read, through the
// part-code indexes of the line tables, in one grouped statement. Left join
// it on the part code and take the figure from StockOnHandSql.
QString StockMovedSql(const QString& codes);

// The figure of a part row seen under `partAlias` (which may be missing:
// no base quantity) left-joined to its StockMovedSql row under
// `movedAlias`. Aliases are names chosen by the program, never user text.
QString StockOnHandSql(const QString& partAlias, const QString& movedAlias);

// For every part at once (a report over the whole register): the figure
// of the part row seen under `partAlias` (any alias but "x"), each line
// table's counted quantities of the part summed through a seek of its code
// in the table's part-code index, by the same sums as the single figure.
// One statement, whatever the number of parts: no table is grouped whole
// and no per-code list is built and searched.
QString EveryPartStockOnHandSql(const QString& partAlias);

// What a screen shows as a part's quantity on hand: service charges and other
// parts not kept in stock (CUT_STOCK other than "1") show 0.
double ShownStockOnHand(const QString& cutStock, double stockOnHand);
