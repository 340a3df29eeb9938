#include "ui/RegisterList.h"
#include "common/Dialogs.h"
#include "ui/Failures.h"

#include <QDir>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <QSqlField>

RegisterListModel::RegisterListModel(const db::Connection& connection, const QString& table,
                                     const QStringList& orderColumns, const QList<Column>& shown,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_connection(connection), m_table(table), m_order(orderColumns),
      m_shown(shown)
{
    for (const QString& c : m_order)
        if (!m_pageColumns.contains(c, Qt::CaseInsensitive))
            m_pageColumns << c;
    for (const Column& c : m_shown)
        if (!m_pageColumns.contains(c.name, Qt::CaseInsensitive))
            m_pageColumns << c.name;
}

int RegisterListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

int RegisterListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant RegisterListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= m_shown.size())
        return {};
    const QSqlRecord r = listed(index.row());
    return r.isEmpty() ? QVariant() : r.value(m_shown.at(index.column()).name);
}

QVariant RegisterListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_shown.size() ? m_shown.at(section).caption : QString();
}

QList<QSqlRecord> RegisterListModel::readPage(int start, int end) const
{
    QList<QSqlRecord> rows;
    // A short list reads its rows whole: the form's row is then at hand.
    const QString columns = wholePages() ? QStringLiteral("*") : m_pageColumns.join(QLatin1Char(','));
    if (const std::optional<Anchor> anchor = nearestAnchor(start, end);
        anchor && std::abs(anchor->rank - start) < std::min(start, m_count - end)) {
        // Read by key on either side of a row whose place is known: only
        // the page's own rows are stepped over.
        const QString key = m_order.first();
        const int before = std::max(0, std::min(end, anchor->rank) - start);
        if (before > 0) {
            QSqlQuery q = db::Run(m_connection,
                                  QStringLiteral("select %3 from %1 where %2 < :k order by %2 desc limit :n offset :o")
                                      .arg(m_table, key, columns),
                                  {{QStringLiteral(":k"), anchor->key},
                                   {QStringLiteral(":n"), before},
                                   {QStringLiteral(":o"), std::max(0, anchor->rank - end)}});
            while (q.next())
                rows.prepend(q.record());
        }
        const int from = std::max(start, anchor->rank);
        if (from < end) {
            QSqlQuery q = db::Run(m_connection,
                                  QStringLiteral("select %3 from %1 where %2 >= :k order by %2 limit :n offset :o")
                                      .arg(m_table, key, columns),
                                  {{QStringLiteral(":k"), anchor->key},
                                   {QStringLiteral(":n"), end - from},
                                   {QStringLiteral(":o"), from - anchor->rank}});
            while (q.next())
                rows.append(q.record());
        }
        return rows;
    }
    // A page in the back half is read from the end, so that no page steps
    // over more than half the table; on SQLite the rows skipped are stepped
    // over in the order index alone, and only the page's own rows are read
    // from the table.
    const bool fromEnd = start > m_count / 2 && end > start;
    const QString ascending = m_order.join(QLatin1Char(','));
    const QString order = fromEnd ? m_order.join(QStringLiteral(" desc,")) + QStringLiteral(" desc") : ascending;
    const QVariantMap params = {{QStringLiteral(":n"), fromEnd ? end - start : PageSize},
                                {QStringLiteral(":o"), fromEnd ? m_count - end : start}};
    const QString sql = m_connection.isPostgres()
        ? QStringLiteral("select * from (select %4 from %1 order by %2 limit :n offset :o) p order by %3")
              .arg(m_table, order, ascending, columns)
        : QStringLiteral("select %4 from (select rowid as page_row from %1 order by %2 limit :n offset :o) p"
                         " join %1 t on t.rowid = p.page_row order by %3")
              .arg(m_table, order, ascending, wholePages() ? QStringLiteral("t.*") : columns);
    QSqlQuery q = db::Run(m_connection, sql, params);
    while (q.next())
        rows.append(q.record());
    return rows;
}

std::optional<RegisterListModel::Anchor> RegisterListModel::nearestAnchor(int start, int end) const
{
    // Keys decide a row's place only when one unique column orders the list.
    if (m_order.size() != 1)
        return std::nullopt;
    std::optional<Anchor> best;
    auto consider = [&](int rank, const QVariant& key) {
        if (key.isNull())
            return;
        const int distance = rank < start ? start - rank : rank >= end ? rank - end + 1 : 0;
        const int bestDistance = !best ? INT_MAX
            : best->rank < start          ? start - best->rank
            : best->rank >= end           ? best->rank - end + 1
                                          : 0;
        if (distance < bestDistance)
            best = Anchor{rank, key};
    };
    if (m_found)
        consider(m_found->rank, m_found->key);
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const int first = it.key() * PageSize;
        consider(first, it.value().first().value(m_order.first()));
        consider(first + int(it.value().size()) - 1, it.value().last().value(m_order.first()));
    }
    return best;
}

const QList<QSqlRecord>* RegisterListModel::page(int number) const
{
    auto it = m_pages.find(number);
    if (it == m_pages.end()) {
        QList<QSqlRecord> rows;
        try {
            const int start = number * PageSize;
            rows = readPage(start, std::min(m_count, start + PageSize));
        } catch (const db::Error& e) {
            readFailed(e);
            return nullptr; // the grid shows blanks; Refresh reads again
        }
        if (m_pages.size() >= MaxPages && !m_recent.isEmpty())
            m_pages.remove(m_recent.takeFirst());
        it = m_pages.insert(number, rows);
    }
    m_recent.removeOne(number);
    m_recent.append(number);
    return &it.value();
}

QSqlRecord RegisterListModel::listed(int row) const
{
    if (row < 0 || row >= m_count)
        return {};
    const QList<QSqlRecord>* rows = page(row / PageSize);
    const int at = row % PageSize;
    return rows && at < rows->size() ? rows->at(at) : QSqlRecord();
}

QSqlRecord RegisterListModel::record(int row) const
{
    const QSqlRecord shown = listed(row);
    if (shown.isEmpty() || wholePages())
        return shown;
    if (const auto it = m_wholeRows.constFind(row); it != m_wholeRows.cend())
        return it.value();
    QStringList match;
    QVariantMap params;
    for (int i = 0; i < m_order.size(); ++i) {
        match << QStringLiteral("%1 = :k%2").arg(m_order.at(i)).arg(i);
        params.insert(QStringLiteral(":k%1").arg(i), shown.value(m_order.at(i)));
    }
    QSqlRecord whole;
    try {
        QSqlQuery q = db::Run(m_connection,
                              QStringLiteral("select * from %1 where %2").arg(m_table, match.join(QStringLiteral(" and "))),
                              params);
        if (q.next())
            whole = q.record();
    } catch (const db::Error& e) {
        readFailed(e);
    }
    // A row another workstation has just deleted, or one that cannot be
    // read now, shows what the list read.
    if (whole.isEmpty())
        return shown;
    if (m_wholeRows.size() >= MaxWholeRows)
        m_wholeRows.clear();
    m_wholeRows.insert(row, whole);
    return whole;
}

void RegisterListModel::reload()
{
    beginResetModel();
    m_pages.clear();
    m_recent.clear();
    m_wholeRows.clear();
    // The middle row's value only chooses which side of it to count, so a
    // value from before the reload still serves.
    m_found.reset();
    m_failureTold = false;
    try {
        m_count = db::Value(m_connection, QStringLiteral("select count(*) from %1").arg(m_table)).toInt();
    } catch (const db::Error& e) {
        m_count = 0;
        readFailed(e);
    }
    endResetModel();
}

int RegisterListModel::rowOf(const QVariantList& values) const
{
    // Rows before the given one in list order: (a < x) or (a = x and b < y) ...
    QStringList ors;
    QVariantMap params;
    for (int i = 0; i < m_order.size() && i < values.size(); ++i) {
        QStringList ands;
        for (int j = 0; j < i; ++j)
            ands << QStringLiteral("%1 = :v%2").arg(m_order.at(j)).arg(j);
        ands << QStringLiteral("%1 < :v%2").arg(m_order.at(i)).arg(i);
        ors << QLatin1Char('(') + ands.join(QStringLiteral(" and ")) + QLatin1Char(')');
        params.insert(QStringLiteral(":v%1").arg(i), values.at(i));
    }
    if (ors.isEmpty())
        return 0;
    try {
        // One order column: count the rows on the shorter side of the
        // middle row, so that no position costs more than half the table.
        if (m_order.size() == 1 && m_count > 2 * PageSize) {
            if (m_middle.isNull())
                m_middle = db::Value(m_connection,
                                     QStringLiteral("select %1 from %2 order by %1 limit 1 offset :o")
                                         .arg(m_order.first(), m_table),
                                     {{QStringLiteral(":o"), m_count / 2}});
            if (!m_middle.isNull()) {
                // One parameter name per use: not every driver binds a repeated name.
                const QVariant v = values.first();
                const int rank = db::Value(m_connection,
                                 QStringLiteral("select case when :v_test > :middle"
                                                " then :total - (select count(*) from %1 where %2 >= :v_after)"
                                                " else (select count(*) from %1 where %2 < :v_before) end")
                                     .arg(m_table, m_order.first()),
                                 {{QStringLiteral(":v_test"), v},
                                  {QStringLiteral(":middle"), m_middle},
                                  {QStringLiteral(":total"), m_count},
                                  {QStringLiteral(":v_after"), v},
                                  {QStringLiteral(":v_before"), v}})
                    .toInt();
                m_found = Anchor{rank, v};
                return rank;
            }
        }
        return db::Value(m_connection,
                         QStringLiteral("select count(*) from %1 where %2").arg(m_table, ors.join(QStringLiteral(" or "))),
                         params)
            .toInt();
    } catch (const db::Error& e) {
        readFailed(e);
        return 0;
    }
}

void RegisterListModel::readFailed(const db::Error& error) const
{
    const QString message = failures::Logged(failures::ReadFailed, error);
    if (m_failureTold)
        return;
    m_failureTold = true;
    QMetaObject::invokeMethod(
        const_cast<RegisterListModel*>(this), [message] { Dialogs().info(message); }, Qt::QueuedConnection);
}

std::optional<int> RegisterListModel::findInSmallList(const std::function<bool(const QSqlRecord&)>& match) const
{
    if (m_count > SmallList)
        return std::nullopt;
    for (int row = 0; row < m_count; ++row)
        if (match(listed(row)))
            return row;
    return -1;
}

int RegisterListModel::rowOf(const QSqlRecord& record) const
{
    QVariantList values;
    for (const QString& c : m_order)
        values << record.value(c);
    return rowOf(values);
}

namespace registers {
namespace {
constexpr int NearRows = 500;

// Runs a "first row in list order" query and returns its list position.
int firstRow(const db::Connection& connection, const RegisterListModel& model, const QString& condition,
             const QVariantMap& params)
{
    const QString order = model.orderColumns().join(QLatin1Char(','));
    QSqlQuery q = db::Run(connection,
                          QStringLiteral("select %1 from %2 where %3 order by %1 limit 1")
                              .arg(order, model.table(), condition),
                          params);
    if (!q.next())
        return -1;
    return model.rowOf(q.record());
}
} // namespace

QString CodeEqualsIgnoringCase(const QString& column)
{
    // SQLite's upper() folds only a-z; the range uses the same folding.
    return QStringLiteral("%1 >= :code_lo and %1 <= :code_hi and upper(%1) = upper(:code)").arg(column);
}

QVariantMap CodeEqualsParams(const QString& text)
{
    return {{QStringLiteral(":code"), text},
            {QStringLiteral(":code_lo"), AsciiCase(text, true)},
            {QStringLiteral(":code_hi"), AsciiCase(text, false)}};
}

QString BeginsWith(const QString& column)
{
    return QStringLiteral("%1 >= :prefix and %1 <= :prefix_hi and substr(%1, 1, :prefix_len) = :prefix")
        .arg(column);
}

QVariantMap BeginsWithParams(const QString& text)
{
    // U+10FFFF sorts after every character a name can hold.
    const QString hi = text + QString::fromUcs4(U"\U0010FFFF", 1);
    return {{QStringLiteral(":prefix"), text},
            {QStringLiteral(":prefix_hi"), hi},
            {QStringLiteral(":prefix_len"), int(text.toUcs4().size())}};
}

QString AsciiCase(const QString& text, bool upper)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (upper && u >= 'a' && u <= 'z')
            c = QChar(u - 32);
        else if (!upper && u >= 'A' && u <= 'Z')
            c = QChar(u + 32);
    }
    return out;
}

QString EscapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString PictureFile(const QString& dataFolder, const QString& folder, const QString& code)
{
    if (code.isEmpty() || code == QLatin1String(".") || code.contains(QLatin1String("..")) ||
        code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) || code.contains(QLatin1Char(':')) ||
        code.contains(QChar(0)))
        return {};
    return QDir(dataFolder).filePath(folder + QLatin1Char('/') + code + QStringLiteral(".jpg"));
}

int FindByCode(const db::Connection& connection, const RegisterListModel& model, const QString& keyColumn,
               const QString& text)
{
    if (text.isEmpty())
        return -1;
    // Matches as the SQL condition does: only a-z fold.
    const QString wanted = AsciiCase(text, true);
    if (const std::optional<int> row = model.findInSmallList(
            [&](const QSqlRecord& r) { return AsciiCase(r.value(keyColumn).toString(), true) == wanted; }))
        return *row;
    return firstRow(connection, model, CodeEqualsIgnoringCase(keyColumn), CodeEqualsParams(text));
}

int FindByNamePrefix(const db::Connection& connection, const RegisterListModel& model, const QString& nameColumn,
                     const QString& text)
{
    if (text.isEmpty())
        return -1;
    if (const std::optional<int> row = model.findInSmallList(
            [&](const QSqlRecord& r) { return r.value(nameColumn).toString().startsWith(text); }))
        return *row;
    // A beginning most names share ("นาย") is met at once in list order; a
    // rare one is found through the name index. Look among the first rows
    // in list order first, then through the index.
    const QString order = model.orderColumns().join(QLatin1Char(','));
    QString inner = order;
    if (!model.orderColumns().contains(nameColumn, Qt::CaseInsensitive))
        inner += QLatin1Char(',') + nameColumn;
    QSqlQuery q = db::Run(connection,
                          QStringLiteral("select %1 from (select %2 from %3 order by %1 limit %4) near_rows "
                                         "where %5 order by %1 limit 1")
                              .arg(order, inner, model.table())
                              .arg(NearRows)
                              .arg(BeginsWith(nameColumn)),
                          BeginsWithParams(text));
    if (q.next())
        return model.rowOf(q.record());
    return firstRow(connection, model, BeginsWith(nameColumn), BeginsWithParams(text));
}

} // namespace registers
