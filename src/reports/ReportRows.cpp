/*
 * Stores a query's result as one flat, row-major list of cells, with the upper-cased field names
 * mapped to column positions. One reader keeps a row-level Derive that is applied lazily, and
 * learns from the first row which stored columns it overrides. The other reader runs a CellDerive
 * on each row during the read and stores its outputs as extra or replacing columns. Accessors read
 * the stored cell when the column is stored and not overridden, and otherwise go through the
 * derive, with a bounded cache of derived rows for the grid. Sums, distinct values and the
 * printing reader all build on these accessors.
 */
#include "reports/ReportRows.h"
#include "common/Money.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

namespace reports {

namespace {
// Rows derived for the grid are kept up to this many (a few screens of
// rows); beyond it the keep starts again.
constexpr qsizetype DerivedKept = 1024;
} // namespace

// Appends to m_fields and m_columns, so it must run on a fresh ReportRows. If a field name
// repeats, m_fields keeps both names while m_columns maps the name to the later column.
int ReportRows::takeFields(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        m_fields << record.fieldName(i).toUpper();
        m_columns.insert(m_fields.last(), i);
    }
    return record.count();
}

// Copies every value of every row into m_cells: 3 columns by 500 rows gives 1500 cells, with cell
// (r, c) at r*3+c. m_replaced is sized after the read and learnDerived then fills it, so
// storedColumn is meaningful only after both steps.
ReportRows ReportRows::Read(QSqlQuery& query, Derive derive)
{
    ReportRows r;
    const int columns = r.takeFields(query);
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            r.m_cells.append(query.value(i));
        ++r.m_count;
    }
    r.m_derive = std::move(derive);
    r.m_replaced = QList<bool>(columns, false);
    r.learnDerived();
    return r;
}

// Without a bind this falls back to the plain reader with no derive. bind is called once, with the
// stored field names, before any row is read.
ReportRows ReportRows::Read(QSqlQuery& query, const CellDerive& derive)
{
    if (!derive)
        return Read(query);
    ReportRows r;
    const int stored = r.takeFields(query);
    const CellDerive::Compute compute = derive.bind(r.m_fields);
    // Where each derived value goes: over the stored field it replaces, or
    // in a column after the stored ones.
    QList<int> target;
    // A derived field that names a stored one reuses that column, and a new name gets the next
    // column. For example, stored A,B with derived B,C give target [1,2] and width 3.
    for (const QString& field : derive.fields) {
        int c = r.m_columns.value(field, -1);
        if (c < 0) {
            c = r.m_fields.size();
            r.m_fields << field;
            r.m_columns.insert(field, c);
        }
        target << c;
    }
    const int width = r.m_fields.size();
    r.m_replaced = QList<bool>(width, false);
    // These buffers are reused for every row: `cells` holds the stored values handed to compute,
    // and `derived` holds one slot per derived field.
    QList<QVariant> cells(stored);
    QList<QVariant> derived(target.size());
    while (query.next()) {
        for (int i = 0; i < stored; ++i)
            cells[i] = query.value(i);
        compute(cells.constData(), derived.data());
        const qsizetype first = r.m_cells.size();
        // The row's block is grown to full width. Stored values are moved in first and derived
        // values then overwrite their targets, so a derived value sharing a stored column wins.
        r.m_cells.resize(first + width);
        QVariant* row = r.m_cells.data() + first;
        for (int i = 0; i < stored; ++i)
            row[i] = std::move(cells[i]);
        for (qsizetype d = 0; d < target.size(); ++d)
            row[target.at(d)] = std::move(derived[d]);
        ++r.m_count;
    }
    return r;
}

// An empty `more` changes nothing. An empty this takes `more` whole, including its fields, derive
// and learnt replacements, so paging can start from a default ReportRows. Otherwise only cells and
// count are added: the field layout must match, and m_replaced and the derived-row cache stay
// those of the first rows.
void ReportRows::append(ReportRows more)
{
    if (more.isEmpty())
        return;
    if (isEmpty()) {
        *this = std::move(more);
        return;
    }
    Q_ASSERT(more.m_fields == m_fields);
    m_cells += std::move(more.m_cells);
    m_count += more.m_count;
}

// Runs the derive on a copy of row 0. A stored column is marked replaced when the derive removed
// that field or gave it a different value.
void ReportRows::learnDerived()
{
    if (!m_derive || m_count == 0)
        return;
    const print::Row stored = storedRow(0);
    print::Row derived = stored;
    m_derive(derived);
    for (int c = 0; c < m_fields.size(); ++c) {
        const auto found = derived.constFind(m_fields.at(c));
        m_replaced[c] = found == derived.constEnd() || *found != stored.value(m_fields.at(c));
    }
}

// Returns -1 both for an unknown field and for one the derive overrides, so callers fall back to
// value() or to the derived row.
int ReportRows::storedColumn(const QString& field) const
{
    const int c = m_columns.value(field, -1);
    return c >= 0 && !m_replaced.at(c) ? c : -1;
}

// Rows out of range, and fields that are neither stored nor derived, give an invalid QVariant. A
// derived field is read through the cached derived row.
QVariant ReportRows::value(qsizetype row, const QString& field) const
{
    if (row < 0 || row >= m_count)
        return {};
    if (const int c = storedColumn(field); c >= 0)
        return stored(row, c);
    if (!m_derive)
        return {};
    return derivedRow(row).value(field);
}

print::Row ReportRows::storedRow(qsizetype row) const
{
    print::Row r;
    // Row r's cells start at r times the field count.
    const qsizetype first = row * m_fields.size();
    for (int c = 0; c < m_fields.size(); ++c)
        r.insert(m_fields.at(c), m_cells.at(first + c));
    return r;
}

// The returned reference points into m_derived, and a later call may clear that cache, so the
// reference holds only until the next call. Once 1024 rows are cached, the whole cache is dropped
// before the next row is added.
const print::Row& ReportRows::derivedRow(qsizetype row) const
{
    auto found = m_derived.constFind(row);
    if (found != m_derived.constEnd())
        return *found;
    if (m_derived.size() >= DerivedKept)
        m_derived.clear();
    print::Row r = storedRow(row);
    m_derive(r);
    return *m_derived.insert(row, std::move(r));
}

// Builds the row afresh on every call and does not use the grid's cache.
print::Row ReportRows::at(qsizetype row) const
{
    Q_ASSERT(row >= 0 && row < m_count);
    print::Row r = storedRow(row);
    if (m_derive)
        m_derive(r);
    return r;
}

QList<print::Row> ReportRows::toList() const
{
    QList<print::Row> list;
    list.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        list.append(at(i));
    return list;
}

// Each call of the factory gives a reader starting again at row 0, so a page source can restart.
// Readers capture `this`, so the ReportRows must stay alive and in place while they are used.
print::RowReaderFactory ReportRows::reader() const
{
    return [this]() -> print::RowReader {
        return [this, i = qsizetype(0)](print::Row& row) mutable {
            if (i >= m_count)
                return false;
            row = at(i++);
            return true;
        };
    };
}

// Empty values are dropped and duplicates are collapsed by the set. Sorting compares UTF-8 byte
// arrays rather than QStrings.
QStringList ReportRows::distinct(const QString& field) const
{
    QSet<QString> seen;
    for (qsizetype row = 0; row < m_count; ++row)
        if (const QString v = value(row, field).toString(); !v.isEmpty())
            seen.insert(v);
    QList<std::pair<QByteArray, QString>> ordered;
    for (const QString& v : seen)
        ordered.append({v.toUtf8(), v});
    std::sort(ordered.begin(), ordered.end());
    QStringList names;
    for (const auto& [bytes, v] : ordered)
        names << v;
    return names;
}

// Stored columns are summed straight from the cells. Derived or unknown fields are summed from
// whole rows built with at(), in one pass shared by all of them, and stay 0 without a derive. Each
// value is converted to units before it is added, so 1.5 and 2.25 give 15000 + 22500 = 37500.
QHash<QString, qint64> ReportRows::sums(const QStringList& fields) const
{
    QHash<QString, qint64> totals;
    QStringList derivedFields;
    for (const QString& f : fields) {
        totals.insert(f, 0);
        const int c = storedColumn(f);
        if (c < 0) {
            derivedFields << f;
            continue;
        }
        qint64& total = totals[f];
        for (qsizetype row = 0; row < m_count; ++row)
            total += money::ShownUnits(stored(row, c).toDouble());
    }
    if (!derivedFields.isEmpty() && m_derive)
        for (qsizetype row = 0; row < m_count; ++row) {
            const print::Row r = at(row);
            for (const QString& f : derivedFields)
                totals[f] += money::ShownUnits(r.value(f).toDouble());
        }
    return totals;
}

} // namespace reports
