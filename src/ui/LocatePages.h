#pragma once
#include "data/Database.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The rows of a search page, read a page at a time by key as the grid
// scrolls. Every read is one short statement stepped to its end before
// control returns, so an open page never holds a read lock (which, under a
// rollback journal, would stop every other workstation's save), never reads
// a table whole, and never has a read open on its connection while another
// runs (a server connection loses the rows of a read opened inside another).
class LocatePages : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LocatePages(const db::Connection& connection, QObject* parent = nullptr);

    // The rows of `sql` (with `params`) in the order of `orderExpressions`
    // (each an expression over sql's columns; `orderBy` joins them), from
    // the row whose order values are `from` on when given. `lead`, when not
    // empty, is the order's first expression that the order's index seeks
    // with as a plain bound. Reads the first page; throws db::Error.
    void open(const QString& sql, const QVariantMap& params, const QStringList& orderExpressions,
              const QString& lead, const QVariantList& from = {});
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    // Reads the next page; a failed read is shown and ends the list there.
    void fetchMore(const QModelIndex& parent = {}) override;

    void setCaptions(const QStringList& captions) { m_captions = captions; }
    // The row as the list's statement gives it (empty outside the list).
    QSqlRecord record(int row) const;

    static constexpr int PageSize = 256;

private:
    struct Page {
        QList<QSqlRecord> rows;
        QList<QVariantList> keys; // each row's order values
    };
    // Up to PageSize rows from the order values `from` on (from the top when
    // empty), past the first `skip` of them; throws db::Error.
    Page readPage(const QVariantList& from, int skip) const;
    void append(const Page& page);

    const db::Connection& m_connection;
    QString m_sql;
    QVariantMap m_params;
    QStringList m_order;
    QString m_lead;
    QStringList m_captions;
    QList<QSqlRecord> m_rows;
    QList<QVariantList> m_keys; // each row's order values
    int m_shownColumns = 0;
    bool m_atEnd = true;
};
