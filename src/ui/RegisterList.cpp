/*
 * Lists a register's table in the order of its order columns, reading pages of PageSize rows on
 * demand and caching at most MaxPages of them, the least recently used dropped first. reload
 * counts the rows and resets the views; data, listed and record go through page, which reads by
 * position, from whichever end is nearer, or by key beside an anchor, a row whose place is known.
 * rowOf finds a row's place, exactly within KeyedReach of either end and, for a single order
 * column, by estimate in the middle; once reading strays beyond reach of an estimate, correctPlace
 * counts the true place and the views are told through a queued layout change and placeCorrected.
 * The registers helpers build the search conditions and find rows by code or name.
 */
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
    // Order columns first, then the shown ones, each once ignoring case; the order columns must be
    // read because cached rows give the keys that anchors and rowOf use.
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
    // Only the display role has data; any other role is empty.
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= m_shown.size())
        return {};
    // listed may read a page from the database while the view paints.
    const QSqlRecord r = listed(index.row());
    return r.isEmpty() ? QVariant() : r.value(m_shown.at(index.column()).name);
}

QVariant RegisterListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_shown.size() ? m_shown.at(section).caption : QString();
}

QList<QSqlRecord> RegisterListModel::readPage(int start, int end) const
{
    QList<QSqlRecord> rows;
    // A short list reads its rows whole: the form's row is then at hand.
    const QString columns = wholePages() ? QStringLiteral("*") : m_pageColumns.join(QLatin1Char(','));
    // While a row's place is estimated every page is read by key from it
    // (page() has counted its place before a read beyond KeyedReach).
    const bool estimated = m_found && !m_found->exact;
    // An anchor is used always while a place is estimated, and otherwise only when it is nearer
    // the page's start than the page is to either end: with 10000 rows and the page 5000 to 5256,
    // an anchor at 4900 is 100 away against 4744, so the page is read by key.
    if (const std::optional<Anchor> anchor = estimated ? m_found : nearestAnchor(start, end);
        anchor && (estimated || std::abs(anchor->rank - start) < std::min(start, m_count - end))) {
        // Read by key on either side of a row whose place is known: only
        // the page's own rows are stepped over.
        const QString key = m_order.first();
        // The page's rows lying before the anchor. For the page 5000 to 5256 and an anchor at
        // 5400, all 256 lie before; keys below it are read downward, skipping the 144 rows from
        // 5256 to 5399, then 256 more.
        const int before = std::max(0, std::min(end, anchor->rank) - start);
        if (before > 0) {
            QSqlQuery q = db::Run(m_connection,
                                  QStringLiteral("select %3 from %1 where %2 < :k order by %2 desc limit :n offset :o")
                                      .arg(m_table, key, columns),
                                  {{QStringLiteral(":k"), anchor->key},
                                   {QStringLiteral(":n"), before},
                                   {QStringLiteral(":o"), std::max(0, anchor->rank - end)}});
            // Read in descending key order, so each row is put in front to give ascending order.
            while (q.next())
                rows.prepend(q.record());
        }
        // With an anchor at 4900 nothing lies before; the rows are read from its key on, skipping
        // 100, 256 of them.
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
    // A front page asks for PageSize rows; one that reaches the end simply gets fewer.
    const QVariantMap params = {{QStringLiteral(":n"), fromEnd ? end - start : PageSize},
                                {QStringLiteral(":o"), fromEnd ? m_count - end : start}};
    // PostgreSQL limits the ordered rows inside and sorts them back ascending outside; SQLite
    // picks only rowids inside and joins the table on them, taking t.* when rows are read whole.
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
    // Each candidate's distance is zero inside [start, end) and otherwise the rows to the nearer
    // edge; null keys cannot be sought and are skipped, and on a tie the earlier candidate,
    // m_found first, stays.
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
        // The first and last rows of every cached page are places known by position.
        const int first = it.key() * PageSize;
        consider(first, it.value().first().value(m_order.first()));
        consider(first + int(it.value().size()) - 1, it.value().last().value(m_order.first()));
    }
    return best;
}

const QList<QSqlRecord>* RegisterListModel::page(int number) const
{
    const int start = number * PageSize;
    // An estimated place is trusted only within KeyedReach of it; a page reaching outside has the
    // place counted first, which may clear the cache and renumber the rows.
    if (m_found && !m_found->exact &&
        (start < m_found->rank - KeyedReach || start + PageSize > m_found->rank + KeyedReach)) {
        try {
            correctPlace();
        } catch (const db::Error& e) {
            readFailed(e);
            return nullptr;
        }
    }
    auto it = m_pages.find(number);
    if (it == m_pages.end()) {
        QList<QSqlRecord> rows;
        try {
            // The last page ends at m_count and holds fewer rows.
            rows = readPage(start, std::min(m_count, start + PageSize));
        } catch (const db::Error& e) {
            readFailed(e);
            return nullptr; // the grid shows blanks; Refresh reads again
        }
        // m_recent lists page numbers from least to most recently used, so the oldest is dropped.
        if (m_pages.size() >= MaxPages && !m_recent.isEmpty())
            m_pages.remove(m_recent.takeFirst());
        it = m_pages.insert(number, rows);
    }
    // A hit moves the page to the back of m_recent as well.
    m_recent.removeOne(number);
    m_recent.append(number);
    // The pointer is into the cache, which a later page() call may change; listed copies the row
    // at once.
    return &it.value();
}

QSqlRecord RegisterListModel::listed(int row) const
{
    // Rows outside the count give an empty record.
    if (row < 0 || row >= m_count)
        return {};
    const QList<QSqlRecord>* rows = page(row / PageSize);
    // Row 600 with 256-row pages lies in page 2 at 88.
    const int at = row % PageSize;
    // A failed read, or a page shorter than the count expects because rows were deleted since,
    // gives an empty record.
    return rows && at < rows->size() ? rows->at(at) : QSqlRecord();
}

QSqlRecord RegisterListModel::record(int row) const
{
    const QSqlRecord shown = listed(row);
    // Rows that were read whole need no second read.
    if (shown.isEmpty() || wholePages())
        return shown;
    if (const auto it = m_wholeRows.constFind(row); it != m_wholeRows.cend())
        return it.value();
    QStringList match;
    QVariantMap params;
    // Every order column must equal the listed row's value: order (A, B) gives "A = :k0 and B =
    // :k1".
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
    // When full, the cache of whole rows is emptied at once rather than one row at a time.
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
    // Bumping the generation makes any place correction queued before this reload do nothing.
    ++m_generation;
    m_found.reset();
    m_firstKey.clear();
    m_lastKey.clear();
    // After a reload the next failed read is shown again.
    m_failureTold = false;
    try {
        m_count = db::Value(m_connection, QStringLiteral("select count(*) from %1").arg(m_table)).toInt();
    } catch (const db::Error& e) {
        // A count that fails leaves an empty list.
        m_count = 0;
        readFailed(e);
    }
    endResetModel();
}

int RegisterListModel::rowOf(const QVariantList& values) const
{
    // Without values or an order the place is the top.
    if (values.isEmpty() || m_order.isEmpty())
        return 0;
    try {
        if (m_order.size() == 1) {
            // Near an end the place is counted, stopping at KeyedReach rows:
            // pages read by key from an estimated place never run past an end.
            const QVariant v = values.first();
            // Each count stops at KeyedReach through its inner limit, so the query never steps
            // over more than KeyedReach rows on either side.
            QSqlQuery q = db::Run(m_connection,
                                  QStringLiteral("select (select count(*) from (select 1 from %1 where %2 < :v_before"
                                                 " limit :reach_before) b),"
                                                 " (select count(*) from (select 1 from %1 where %2 >= :v_after"
                                                 " limit :reach_after) a)")
                                      .arg(m_table, m_order.first()),
                                  {{QStringLiteral(":v_before"), v},
                                   {QStringLiteral(":v_after"), v},
                                   {QStringLiteral(":reach_before"), KeyedReach},
                                   {QStringLiteral(":reach_after"), KeyedReach}});
            const int before = q.next() ? q.value(0).toInt() : 0;
            const int after = q.value(1).toInt();
            q.finish();
            // Fewer than KeyedReach rows before: the place is that count, exactly (3 rows before
            // gives rank 3).
            Anchor anchor{before, v, true};
            // Far from both ends the place is estimated from the keys and kept at least KeyedReach
            // from each end.
            if (before >= KeyedReach && after >= KeyedReach) {
                anchor.rank = std::clamp(estimatedRank(v), KeyedReach, m_count - KeyedReach);
                anchor.exact = false;
            } else if (after < KeyedReach) {
                // Near the end the place is counted back from the last row: with 10000 rows and 10
                // from the key on, rank 9990.
                anchor.rank = m_count - after;
            }
            // Pages read within reach of an estimate do not agree with
            // another place for it, nor with pages read by position.
            if (m_found && !m_found->exact)
                dropPagesNear(m_found->rank);
            if (!anchor.exact)
                dropPagesNear(anchor.rank);
            // m_found is the anchor for later keyed reads and the place correctPlace checks.
            m_found = anchor;
            return anchor.rank;
        }
        // Rows before the given one in list order: (a < x) or (a = x and b < y) ...
        QStringList ors;
        QVariantMap params;
        // Fewer values than order columns compare only the leading columns.
        for (int i = 0; i < m_order.size() && i < values.size(); ++i) {
            QStringList ands;
            for (int j = 0; j < i; ++j)
                ands << QStringLiteral("%1 = :v%2").arg(m_order.at(j)).arg(j);
            ands << QStringLiteral("%1 < :v%2").arg(m_order.at(i)).arg(i);
            ors << QLatin1Char('(') + ands.join(QStringLiteral(" and ")) + QLatin1Char(')');
            params.insert(QStringLiteral(":v%1").arg(i), values.at(i));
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

namespace {
// Where `key` lies between `low` and `high`, from 0 to 1: the characters
// after their common beginning read as digits of a number whose base spans
// the characters met there (codes of digits interpolate as numbers).
double fractionBetween(const QVariant& key, const QVariant& low, const QVariant& high)
{
    bool numbers = false;
    const double k = key.toDouble(&numbers);
    bool lowNumber = false, highNumber = false;
    const double l = low.toDouble(&lowNumber), h = high.toDouble(&highNumber);
    // Keys that are numbers interpolate directly: 150 between 100 and 300 gives 0.25.
    if (numbers && lowNumber && highNumber && h > l)
        return std::clamp((k - l) / (h - l), 0.0, 1.0);
    const QString ks = key.toString(), ls = low.toString(), hs = high.toString();
    // QString compares UTF-16 code units: keys at or beyond an end give 0 or 1 at once.
    if (ks <= ls)
        return 0;
    if (ks >= hs)
        return 1;
    int common = 0;
    while (common < ls.size() && common < hs.size() && ls.at(common) == hs.at(common))
        ++common;
    // Each character's whole class counts (all ten digits, all 26
    // letters), so that codes of digits interpolate as the numbers they are.
    constexpr int Digits = 6;
    char16_t least = 0xFFFF, most = 0;
    for (const QString* s : {&ks, &ls, &hs})
        for (int i = common; i < common + Digits && i < s->size(); ++i) {
            const char16_t c = s->at(i).unicode();
            const bool digit = c >= '0' && c <= '9', capital = c >= 'A' && c <= 'Z', small = c >= 'a' && c <= 'z';
            least = std::min<char16_t>(least, digit ? '0' : capital ? 'A' : small ? 'a' : c);
            most = std::max<char16_t>(most, digit ? '9' : capital ? 'Z' : small ? 'z' : c);
        }
    // Reached when none of the three has a character past the common beginning; the middle is
    // taken.
    if (most < least)
        return 0.5;
    const double base = double(most - least) + 1; // a missing character counts as the least
    auto value = [&](const QString& s) {
        double v = 0;
        for (int i = common; i < common + Digits; ++i)
            v = v * base + (i < s.size() ? double(std::max<int>(0, s.at(i).unicode() - least)) : 0);
        return v;
    };
    const double vl = value(ls), vh = value(hs);
    // When the two ends give the same value the middle is taken.
    return vh > vl ? std::clamp((value(ks) - vl) / (vh - vl), 0.0, 1.0) : 0.5;
}
} // namespace

int RegisterListModel::estimatedRank(const QVariant& key) const
{
    const QString column = m_order.first();
    // The smallest and largest keys are read once per reload; reload clears them.
    if (m_firstKey.isNull())
        m_firstKey = db::Value(m_connection, QStringLiteral("select min(%1) from %2").arg(column, m_table));
    if (m_lastKey.isNull())
        m_lastKey = db::Value(m_connection, QStringLiteral("select max(%1) from %2").arg(column, m_table));
    // The nearest rows of known place on either side of the key.
    Anchor low{0, m_firstKey}, high{m_count - 1, m_lastKey};
    const auto before = [](const QVariant& a, const QVariant& b) {
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    };
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it)
        for (const int at : {0, int(it.value().size()) - 1}) {
            if (at < 0)
                continue;
            const Anchor known{it.key() * PageSize + at, it.value().at(at).value(column)};
            // Keys QVariant cannot order count as neither before nor after and are not used.
            if (before(known.key, key) && known.rank > low.rank)
                low = known;
            else if (before(key, known.key) && known.rank < high.rank)
                high = known;
        }
    // Between rank 0 at "A000" and rank 9999 at "A999", "A500" gives lround(0.5005 x 9999), about
    // 5005.
    return low.rank + int(std::lround(fractionBetween(key, low.key, high.key) * (high.rank - low.rank)));
}

void RegisterListModel::dropPagesNear(int rank) const
{
    // Every page that overlaps KeyedReach rows on either side of `rank`.
    const int first = std::max(0, rank - KeyedReach) / PageSize, last = (rank + KeyedReach) / PageSize;
    bool dropped = false;
    for (int number = first; number <= last; ++number)
        if (m_pages.remove(number) > 0) {
            m_recent.removeOne(number);
            dropped = true;
        }
    if (!dropped)
        return;
    // Whole rows are cached by row number and may belong to the pages just dropped.
    m_wholeRows.clear();
    const int top = std::min(m_count, (last + 1) * PageSize) - 1;
    if (top >= first * PageSize)
        emit const_cast<RegisterListModel*>(this)->dataChanged(index(first * PageSize, 0), index(top, columnCount() - 1));
}

void RegisterListModel::correctPlace() const
{
    // Counted on the side of the estimate with fewer rows.
    const Anchor estimate = *m_found;
    // Counted on the smaller side: with 10000 rows, an estimate of 7000 and 2950 rows at or after
    // the key, the place is 7050 and `by` is 50.
    const bool fromEnd = estimate.rank > m_count / 2;
    const int counted = db::Value(m_connection,
                                  QStringLiteral("select count(*) from %1 where %2 %3 :v")
                                      .arg(m_table, m_order.first(), fromEnd ? QStringLiteral(">=") : QStringLiteral("<")),
                                  {{QStringLiteral(":v"), estimate.key}})
                            .toInt();
    const int rank = fromEnd ? m_count - counted : counted;
    m_found = Anchor{rank, estimate.key, true};
    const int by = rank - estimate.rank;
    // A right estimate leaves the cache and views as they are.
    if (by == 0)
        return;
    // The cached pages were numbered from the estimate.
    m_pages.clear();
    m_recent.clear();
    m_wholeRows.clear();
    // The views learn of it once the event at hand (a paint) is over.
    auto* self = const_cast<RegisterListModel*>(this);
    // Queued, so the layout signals do not fire inside the paint or data call that read the page.
    QMetaObject::invokeMethod(
        self,
        [self, by, generation = m_generation] {
            if (generation != self->m_generation) // read afresh meanwhile
                return;
            emit self->layoutAboutToBeChanged();
            const QModelIndexList kept = self->persistentIndexList();
            for (const QModelIndex& i : kept)
                self->changePersistentIndex(
                    i, self->index(std::clamp(i.row() + by, 0, std::max(0, self->m_count - 1)), i.column()));
            emit self->layoutChanged();
            // Callers that keep row numbers of their own shift them by `by`.
            emit self->placeCorrected(by);
        },
        Qt::QueuedConnection);
}

void RegisterListModel::readFailed(const db::Error& error) const
{
    // Every failure is passed to failures::Logged; only the first after a reload is shown, and
    // queued, so no dialog opens inside a paint.
    const QString message = failures::Logged(failures::ReadFailed, error);
    if (m_failureTold)
        return;
    m_failureTold = true;
    QMetaObject::invokeMethod(
        const_cast<RegisterListModel*>(this), [message] { Dialogs().info(message); }, Qt::QueuedConnection);
}

std::optional<int> RegisterListModel::findInSmallList(const std::function<bool(const QSqlRecord&)>& match) const
{
    // nullopt tells the caller to search with SQL; -1 means the small list holds no match.
    if (m_count > SmallList)
        return std::nullopt;
    // Every row is read through listed, so its pages come from the cache or are read once.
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
// How many rows at the top of the list order are tried before a search through the name index.
constexpr int NearRows = 500;

// Runs a "first row in list order" query and returns its list position.
int firstRow(const db::Connection& connection, const RegisterListModel& model, const QString& condition,
             const QVariantMap& params)
{
    // The first matching row in list order is read with its order values only, which rowOf turns
    // into a place; none gives -1.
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
    // All capitals give the low bound and all small letters the high one, since in code-point
    // order capitals come first.
    return {{QStringLiteral(":code"), text},
            {QStringLiteral(":code_lo"), AsciiCase(text, true)},
            {QStringLiteral(":code_hi"), AsciiCase(text, false)}};
}

QString BeginsWith(const QString& column)
{
    // The range lets an index find the rows; the substr test keeps only real beginnings. For "Smi"
    // the range is "Smi" to "Smi" plus U+10FFFF, and substr(name, 1, 3) must equal "Smi".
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

namespace {
// The letter case variants of the a-z among the text's first characters:
// each begins a range of its own, so that "AAA" does not span every value
// from "AAA" to "aaa" (all that begin with B to Z among them).
constexpr int VariedCharacters = 3;
QStringList caseVariants(const QString& text)
{
    // One empty variant to start; each of the first three characters that is a letter doubles
    // them: "ab1x" gives "AB1", "Ab1", "aB1" and "ab1".
    QStringList variants{QString()};
    const int varied = std::min<int>(VariedCharacters, int(text.size()));
    for (int i = 0; i < varied; ++i) {
        const QString c = text.mid(i, 1);
        const QString upper = AsciiCase(c, true), lower = AsciiCase(c, false);
        QStringList next;
        for (const QString& v : variants) {
            next << v + upper;
            if (lower != upper)
                next << v + lower;
        }
        variants = next;
    }
    return variants;
}
} // namespace

// The number of ranges, from 1 up to 8.
int PrefixRanges(const QString& text) { return int(caseVariants(text).size()); }

QString PrefixRange(const QString& column, int range)
{
    // Range `range` uses the parameters PrefixRangeParams names with the same number.
    return QStringLiteral("%1 >= :wanted_low%2 and %1 <= :wanted_high%2").arg(column).arg(range);
}

QVariantMap PrefixRangeParams(const QString& text)
{
    const QString rest = text.mid(std::min<int>(VariedCharacters, int(text.size())));
    const QStringList variants = caseVariants(text);
    QVariantMap params;
    for (int i = 0; i < variants.size(); ++i) {
        // Past the varied characters the rest runs from all capitals to all small letters: for
        // "ab1x" and variant "Ab1" the range is "Ab1X" to "Ab1x" plus U+10FFFF.
        params.insert(QStringLiteral(":wanted_low%1").arg(i), variants.at(i) + AsciiCase(rest, true));
        params.insert(QStringLiteral(":wanted_high%1").arg(i),
                      variants.at(i) + AsciiCase(rest, false) + QString::fromUcs4(U"\U0010FFFF", 1));
    }
    return params;
}

QString AsciiCase(const QString& text, bool upper)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Only ASCII letters change, by the 32 between their cases; any other character is kept.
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
        // Each backslash, percent and underscore gets a backslash before it: "5%_a" becomes
        // "5\%\_a".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString PictureFile(const QString& dataFolder, const QString& folder, const QString& code)
{
    // Empty, ".", any "..", slash, backslash, drive colon or NUL gives no path.
    if (code.isEmpty() || code == QLatin1String(".") || code.contains(QLatin1String("..")) ||
        code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) || code.contains(QLatin1Char(':')) ||
        code.contains(QChar(0)))
        return {};
    // <dataFolder>/<folder>/<code>.jpg.
    return QDir(dataFolder).filePath(folder + QLatin1Char('/') + code + QStringLiteral(".jpg"));
}

int FindByCode(const db::Connection& connection, const RegisterListModel& model, const QString& keyColumn,
               const QString& text)
{
    // Empty text finds nothing, without a read.
    if (text.isEmpty())
        return -1;
    // Matches as the SQL condition does: only a-z fold.
    const QString wanted = AsciiCase(text, true);
    // A small list is searched in its cached rows with the same folding, so a hit costs no query.
    if (const std::optional<int> row = model.findInSmallList(
            [&](const QSqlRecord& r) { return AsciiCase(r.value(keyColumn).toString(), true) == wanted; }))
        return *row;
    // Otherwise the first row in list order whose code equals the text ignoring a-z case.
    return firstRow(connection, model, CodeEqualsIgnoringCase(keyColumn), CodeEqualsParams(text));
}

int FindByNamePrefix(const db::Connection& connection, const RegisterListModel& model, const QString& nameColumn,
                     const QString& text)
{
    if (text.isEmpty())
        return -1;
    // In a small list the name must begin with the text exactly, case included.
    if (const std::optional<int> row = model.findInSmallList(
            [&](const QSqlRecord& r) { return r.value(nameColumn).toString().startsWith(text); }))
        return *row;
    // A beginning most names share ("นาย") is met at once in list order; a
    // rare one is found through the name index. Look among the first rows
    // in list order first, then through the index.
    const QString order = model.orderColumns().join(QLatin1Char(','));
    QString inner = order;
    // The inner select must carry the name column for the outer test.
    if (!model.orderColumns().contains(nameColumn, Qt::CaseInsensitive))
        inner += QLatin1Char(',') + nameColumn;
    // Only the first NearRows rows in list order are tested here.
    QSqlQuery q = db::Run(connection,
                          QStringLiteral("select %1 from (select %2 from %3 order by %1 limit %4) near_rows "
                                         "where %5 order by %1 limit 1")
                              .arg(order, inner, model.table())
                              .arg(NearRows)
                              .arg(BeginsWith(nameColumn)),
                          BeginsWithParams(text));
    // A match near the top gives its place at once.
    if (q.next())
        return model.rowOf(q.record());
    // Otherwise the whole table is searched through the BeginsWith range, still taking the first
    // match in list order.
    return firstRow(connection, model, BeginsWith(nameColumn), BeginsWithParams(text));
}

} // namespace registers
