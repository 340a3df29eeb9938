#pragma once
#include "data/Database.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

// The rows of one register table in list order, read a page at a time as
// the grid or the form asks for them. No cursor stays open between reads,
// so an open list never holds up another workstation's save, and a table
// of 200,000 rows costs no more to open than one of 20. A read that fails
// leaves blanks (or no rows) and is logged and told to the user once, after
// the event at hand (a grid may be painting); Refresh reads again.
class RegisterListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString name;
        QString caption;
    };

    RegisterListModel(const db::Connection& connection, const QString& table,
                      const QStringList& orderColumns, const QList<Column>& shown,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole row at `row`, read afresh by its key; an empty record
    // outside the list.
    QSqlRecord record(int row) const;
    // The row at `row` as the list read it: its order and shown columns
    // only (whole for a list of up to SmallList rows).
    QSqlRecord listed(int row) const;
    // Reads the table afresh (after a save, or Refresh).
    void reload();
    // The list position of the row whose order columns hold `orderValues`
    // (or where such a row would stand). With one order column the rows
    // before it are not counted: a row near either end is placed exactly by
    // a count that stops at KeyedReach rows; one further in at a place
    // estimated from the keys of rows whose places are known. The pages
    // around it are then read by key from it, so the row is at the place
    // returned; when the list is read further than KeyedReach rows from it,
    // its place is first counted, and if the estimate was off the rows are
    // renumbered (placeCorrected).
    int rowOf(const QVariantList& orderValues) const;
    int rowOf(const QSqlRecord& record) const;
    // A short list is searched among its listed rows in memory (reading the
    // pages not yet read): the first row in list order that `match`es, or -1.
    // Empty for a list longer than SmallList, which is searched in SQL.
    std::optional<int> findInSmallList(const std::function<bool(const QSqlRecord&)>& match) const;
    const QStringList& orderColumns() const { return m_order; }
    QString table() const { return m_table; }
    int cachedPages() const { return int(m_pages.size()); }

    static constexpr int PageSize = 128;
    static constexpr int MaxPages = 48;
    static constexpr int SmallList = 256;
    static constexpr int MaxWholeRows = 16;
    static constexpr int KeyedReach = 8 * PageSize;

signals:
    // Every row has moved `by` places (a placed row's estimate was
    // corrected); persistent indexes have moved with them.
    void placeCorrected(int by) const;

private:
    // A row whose list position is known: pages near it are read by key.
    struct Anchor {
        int rank;
        QVariant key;
        bool exact = true;
    };
    const QList<QSqlRecord>* page(int number) const;
    QList<QSqlRecord> readPage(int start, int end) const;
    std::optional<Anchor> nearestAnchor(int start, int end) const;
    void readFailed(const db::Error& error) const;
    // A place for `key` between the rows whose places are known.
    int estimatedRank(const QVariant& key) const;
    // Counts an estimated row's place before a page beyond KeyedReach from
    // it is read, and renumbers the rows when the estimate was off.
    void correctPlace() const;
    // Forgets the cached pages within KeyedReach of `rank`.
    void dropPagesNear(int rank) const;
    // A short list's pages hold whole rows.
    bool wholePages() const { return m_count <= SmallList; }

    const db::Connection& m_connection;
    QString m_table;
    QStringList m_order;
    QList<Column> m_shown;
    // Pages hold only what the grid shows and the order needs; the form's
    // whole row is read by key for the rows it shows.
    QStringList m_pageColumns;
    int m_count = 0;
    mutable QHash<int, QList<QSqlRecord>> m_pages;
    mutable QList<int> m_recent; // page numbers, most recent last
    mutable QHash<int, QSqlRecord> m_wholeRows;
    mutable QVariant m_firstKey, m_lastKey; // the list's ends, once asked
    int m_generation = 0;                    // reloads so far
    // The row rowOf placed last; exact only until the list is read afresh,
    // as the cached pages are. It may not name a stored row at all. While
    // its place is estimated, every cached page was read by key from it.
    mutable std::optional<Anchor> m_found;
    // A failed read has been told since the last reload.
    mutable bool m_failureTold = false;
};

namespace registers {

// A code typed into a search box, matched whole and ignoring letter case,
// as a condition that the key column's index can serve: the range between
// the upper- and lower-case forms holds every case variant, and upper() on
// both sides decides. Parameters :code, :code_lo, :code_hi.
QString CodeEqualsIgnoringCase(const QString& column);
QVariantMap CodeEqualsParams(const QString& text);

// A name that begins with the typed text, case as typed, with no character
// of the text read as a wildcard; the name column's index serves the range.
// Parameters :prefix, :prefix_hi, :prefix_len.
QString BeginsWith(const QString& column);
QVariantMap BeginsWithParams(const QString& text);

// A value that begins with the typed text ignoring the case of a-z, as
// ranges the column's index seeks to and stops at: one range for each case
// variant of the a-z among the text's first three characters, from the
// variant followed by the rest with its a-z in capitals to the variant
// followed by the rest in small letters and the last character. Pair it
// with the exact test (upper(column) like ...), one statement per range (an
// "or" of ranges keeps SQLite from seeking into a subquery). Parameters
// :wanted_low<range>, :wanted_high<range>.
int PrefixRanges(const QString& text);
QString PrefixRange(const QString& column, int range);
QVariantMap PrefixRangeParams(const QString& text);

// `text` with only a-z (or A-Z) changed to the other case, as SQLite's
// upper() and lower() change it.
QString AsciiCase(const QString& text, bool upper);

// Text for a LIKE pattern with "%", "_" and "\" taken literally; use with
// " escape '\'".
QString EscapeLike(const QString& text);

// The picture file `code` + ".jpg" in the data folder's `folder`, or an
// empty text when the code could not be a plain file name (empty, "..",
// path separators, a drive colon).
QString PictureFile(const QString& dataFolder, const QString& folder, const QString& code);

// The first row (in list order) of `model` whose code matches `text` whole
// ignoring case, or whose name begins with `text`; -1 when none does.
// Throws db::Error when the search cannot be made.
int FindByCode(const db::Connection& connection, const RegisterListModel& model,
               const QString& keyColumn, const QString& text);
int FindByNamePrefix(const db::Connection& connection, const RegisterListModel& model,
                     const QString& nameColumn, const QString& text);

} // namespace registers
