#pragma once
#include <QString>

namespace jobs {

// A pair of job tables the engine works on, with the rules that differ
// between them: service jobs (service, service1) or repair quotations
// (quo_serv, quo_serv1), which have the same columns. Purchases (order0,
// order1) are numbered and browsed by the same numbering and cursor, which
// read only the header and its key; their headers and lines have columns
// of their own and are saved by the purchase engine (purchases/). Only the
// values below exist, so every name the engine puts into a statement is one
// of the program's own.
class JobTables {
public:
    static JobTables Jobs();       // service / service1, with the job sheet (job)
    static JobTables Quotations(); // quo_serv / quo_serv1
    static JobTables Purchases();  // order0 / order1, numbered and browsed only

    QString header() const { return m_header; } // one row per document
    QString lines() const { return m_lines; }   // its lines
    QString key() const { return m_key; }       // the document number column of both

    // Deleting a document also deletes its job sheet rows (table job).
    bool hasJobSheet() const { return m_hasJobSheet; }
    // A line of a part kept in stock is checked against the quantity on
    // hand, inside the line's transaction.
    bool checksStock() const { return m_checksStock; }
    // The stock on hand counts these lines (only service1 among the
    // document line tables; see StockOnHand).
    bool linesMoveStock() const { return m_linesMoveStock; }
    // Besides the amounts (SUM, TOTAL, STAX, TAX), a line save or delete
    // writes back the technician's commission (FOR_MAKER, with the stored
    // DISCOUNT) and the last line discount (SDISC) into the header.
    bool linesWriteCommission() const { return m_linesWriteCommission; }
    bool linesWriteLastDiscount() const { return m_linesWriteLastDiscount; }
    // A new document of a walk-in customer (no code typed) gets the next
    // customer code and a customer row of its own; otherwise it is stored
    // with no customer code, so it never borrows the address of the
    // customer who later takes that code.
    bool walkInGetsCustomerRow() const { return m_walkInGetsCustomerRow; }
    // The header keeps the inspection notes typed on the screen (REM2);
    // otherwise they are stored empty.
    bool keepsInspection() const { return m_keepsInspection; }

    bool operator==(const JobTables&) const = default;

private:
    JobTables() = default;
    QString m_header;
    QString m_lines;
    QString m_key;
    bool m_hasJobSheet = false;
    bool m_checksStock = false;
    bool m_linesMoveStock = false;
    bool m_linesWriteCommission = false;
    bool m_linesWriteLastDiscount = false;
    bool m_walkInGetsCustomerRow = false;
    bool m_keepsInspection = false;
};

} // namespace jobs
