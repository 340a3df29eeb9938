#pragma once
#include "data/Database.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantMap>

// The bare side of a benchmark pair: the same rows read as plainly as Qt's
// SQL layer allows. Each statement is prepared once per connection and
// then only bound and run, forward only, with no retry or error wrapping,
// so the pair's ratio shows what the program's own path adds.
class BareConnection : public db::Connection {
public:
    explicit BareConnection(const QString& purpose = QStringLiteral("bare"));
    ~BareConnection();

    // The kept statement for `sql`, bound to `params` and run.
    QSqlQuery& run(const QString& sql, const QVariantMap& params = {}) const;

private:
    mutable QHash<QString, QSqlQuery> m_statements;
};

// Reads every row and column of a query, the least any screen must do.
int drain(QSqlQuery& q);
// The kept statement run and drained.
int drain(const BareConnection& c, const QString& sql, const QVariantMap& params = {});
// The first column of the first row, or an invalid value.
QVariant value(const BareConnection& c, const QString& sql, const QVariantMap& params = {});
// A write run the same way; the number of rows it touched.
int exec(const BareConnection& c, const QString& sql, const QVariantMap& params = {});
