#pragma once
#include "print/Report.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

class QSqlQuery;

namespace reports {

// A report's rows as read: every stored value once, in one block of cells
// by row and column, with the fields the declaration derives (descriptions,
// differences) computed only for the rows that are asked for. A month or a
// year of jobs is read without a map per row; the grid reads the cells it
// shows, the printed list and the sums read the rest.
//
// `derive` computes the same fields for every row (it may replace stored
// ones); which they are is learnt from the first row.
//
// A declaration may instead give its derived fields as a CellDerive: they
// are then computed from each row's cells as it is read, and kept beside
// the stored ones, so sums, exports and pages read them as cells too.
class ReportRows {
public:
    using Derive = std::function<void(print::Row&)>;

    struct CellDerive {
        // The fields computed, in order; one named as a stored field
        // replaces it.
        QStringList fields;
        // One row: its stored cells in, its derived values (in the order of
        // `fields`) out.
        using Compute = std::function<void(const QVariant* stored, QVariant* derived)>;
        // Handed the stored fields (upper case, the statement's order) once,
        // gives the computation of a row.
        std::function<Compute(const QStringList& stored)> bind;
        explicit operator bool() const { return bool(bind); }
    };

    ReportRows() = default;
    // Every row of `query` (positioned before its first row), field names
    // upper-cased.
    static ReportRows Read(QSqlQuery& query, Derive derive = {});
    static ReportRows Read(QSqlQuery& query, const CellDerive& derive);

    qsizetype size() const { return m_count; }
    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // The stored field's column, or -1 for a field not stored or one that
    // `derive` replaces.
    int storedColumn(const QString& field) const;
    const QVariant& stored(qsizetype row, int column) const { return m_cells.at(row * m_fields.size() + column); }
    // Row `row`'s value of `field` (stored or derived); invalid when absent.
    QVariant value(qsizetype row, const QString& field) const;

    // Row `row` whole, derived fields included.
    print::Row at(qsizetype row) const;
    print::Row operator[](qsizetype row) const { return at(row); }
    print::Row first() const { return at(0); }
    print::Row last() const { return at(m_count - 1); }
    QList<print::Row> toList() const;
    operator QList<print::Row>() const { return toList(); }

    // The rows one at a time, for a printed list laid out as it reads them
    // (the rows outlive the reader).
    print::RowReaderFactory reader() const;

    // Every non-empty stored value of `field` once, in the order of their
    // UTF-8 bytes (the order of a text column in the database).
    QStringList distinct(const QString& field) const;

    // Adds each row's value of `fields` in 1/10000 units (money::ShownUnits),
    // deriving only when a field is derived.
    QHash<QString, qint64> sums(const QStringList& fields) const;

    // Adds the rows of the next page of the same statement after these.
    void append(ReportRows more);

    class const_iterator {
    public:
        const_iterator(const ReportRows* rows, qsizetype row) : m_rows(rows), m_row(row) {}
        print::Row operator*() const { return m_rows->at(m_row); }
        const_iterator& operator++()
        {
            ++m_row;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return m_row != o.m_row; }
        bool operator==(const const_iterator& o) const { return m_row == o.m_row; }

    private:
        const ReportRows* m_rows;
        qsizetype m_row;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }

private:
    // The statement's field names, upper-cased, as the stored columns; their count.
    int takeFields(const QSqlQuery& query);
    print::Row storedRow(qsizetype row) const;
    const print::Row& derivedRow(qsizetype row) const;
    void learnDerived();

    QStringList m_fields;             // upper case, the statement's order
    QHash<QString, int> m_columns;    // field -> column
    QList<QVariant> m_cells;          // row by row
    qsizetype m_count = 0;
    Derive m_derive;
    QList<bool> m_replaced;           // by column: `derive` changes the stored value
    // Rows derived for the grid, kept while the grid pages about.
    mutable QHash<qsizetype, print::Row> m_derived;
};

} // namespace reports
