#pragma once
#include "print/Document.h"

namespace print {

// The page model as plain text: `benchkeep --dump`, failure messages, and
// the golden files the tests compare documents with. One line a page, then
// one line an item, in drawing order:
//
//   document "ซอง จม." 1 page
//   page 1 of 1 210.00 x 297.00 mm
//     text shop.name @16.90,14.20 120.00x5.20 Laksaman 10pt regular left fit "ร้านซ่อมดี"
//     line rule @9.91,22.31 194.20x0.00 pen 0.20
//     barcode job.no @20.00,30.00 40.00x10.00 code39 "J6700001"
//     picture logo @10.00,10.00 30.00x20.00 file "logo.jpg"
//
// Positions and sizes are millimetres with two decimals; the font is the
// design size. Widths measured with the machine's fonts are left out: a
// text that fits itself to its box says "fit", or "shrunk" when it was
// printed smaller, never the size it was shrunk to; a memo gives its text,
// not its broken lines. A picture gives its file name without the folder.
// So one document dumps alike on every machine and on both engines.
QString PageDump(const Document& document);
// The same text for pages handed over one at a time (read twice: once for
// the page count the first line gives).
QString PageDump(PageSource& pages);

} // namespace print
