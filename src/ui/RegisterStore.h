#pragma once
#include "data/Database.h"
#include "ui/RegisterDeclaration.h"

#include <QSqlRecord>
#include <QVariant>
#include <optional>

// The save rules of one register, over its table and with no widgets: is a
// key free, is it still used elsewhere, writing a row (added or changed),
// removing one, and reading a row as stored now. Every rule follows the
// register's declaration. Database failures are thrown as db::Error; the
// rules' own refusals are returned.
class RegisterStore {
public:
    RegisterStore(const db::Connection& connection, RegisterSpec spec);

    const RegisterSpec& spec() const { return m_spec; }

    // The row being changed, as it was when Edit began.
    struct EditedRow {
        QVariant identity; // the value of identityColumn()
        QString key;
    };

    enum class Refusal {
        None,      // written (or removed)
        Duplicate, // another row has the key
        StillUsed  // the key the row had is still named elsewhere
    };

    // The column that finds one row for an update or a delete: the row id
    // where the register has one, else the key.
    QString identityColumn() const;
    QVariant identity(const QSqlRecord& row) const;

    // True when no other row has `key`. Keys are whole values compared as
    // stored: another letter case is another key. An empty key and a row
    // that keeps its own key count as free.
    bool keyFree(const QString& key, const std::optional<EditedRow>& edited = std::nullopt) const;
    // True while a row of any table in the declaration's keyUses names `key`.
    bool keyInUse(const QString& key) const;

    // Adds a row (`edited` empty) or rewrites the row `edited`, in one write
    // transaction that checks the key again first. `values` maps columns to
    // values. A change that finds the row gone throws (RowMissing).
    Refusal write(const QVariantMap& values, const std::optional<EditedRow>& edited = std::nullopt);
    // Removes `row` unless its key is still used. A row already gone throws.
    Refusal remove(const QSqlRecord& row);

    // The row as stored now: by its identity, or the first in list order
    // with `key`. Empty when there is none.
    QSqlRecord read(const QVariant& identity) const;
    QSqlRecord readByKey(const QString& key) const;

private:
    const db::Connection& m_connection;
    RegisterSpec m_spec;
};
