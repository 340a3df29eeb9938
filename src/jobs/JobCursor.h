#pragma once
#include "jobs/JobTables.h"
#include "data/Database.h"

#include <QSqlRecord>
#include <QString>

// The list of jobs (or quotations) a screen browses: the documents of one
// head (prefix and tax-system digit) in the header table of a JobTables,
// optionally only those of one item number or one customer, in number
// order. It keeps no query open: each move is one indexed look-up, so it
// costs the same with 20 jobs or a million.
class JobCursor {
public:
    enum class Filter { None, Item, Customer, Everything };

    JobCursor(const db::Connection& connection, const jobs::JobTables& tables)
        : m_connection(connection), m_tables(tables)
    {
    }

    // Sets the list (and clears it until a move is made).
    void setList(const QString& head, Filter filter, const QString& key = QString());
    Filter filter() const { return m_filter; }
    QString key() const { return m_key; }

    bool isEmpty() const;
    // Each move returns false (and stays) when there is no such job.
    bool last();
    bool first();
    bool next();
    bool previous();
    // Moves to `jobNo` when it is in the list.
    bool moveTo(const QString& jobNo);

    QString current() const { return m_current; }
    // The whole header row of the current document (empty when none).
    QSqlRecord record() const;

private:
    bool step(const QString& comparison, const QString& order);
    QString headRange() const;
    QString where() const;
    QVariantMap params() const;

    const db::Connection& m_connection;
    const jobs::JobTables m_tables;
    QString m_head;
    Filter m_filter = Filter::Everything;
    QString m_key;
    QString m_current;
};
