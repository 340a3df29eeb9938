#include "ui/LocateListDialog.h"
#include "ui/Failures.h"
#include "ui/ListGrid.h"
#include "ui/LocatePages.h"
#include "ui/RegisterList.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

LocateListDialog::LocateListDialog(const db::Connection& connection, const QString& title, const QString& sql,
                                   const QVariantMap& params, const QList<Column>& columns,
                                   const QList<SortChoice>& sorts, const QString& sortGroupCaption, QWidget* parent)
    : QDialog(parent), m_connection(connection), m_sql(sql), m_params(params), m_columns(columns), m_sorts(sorts),
      m_model(new LocatePages(connection, this)), m_view(new QTableView(this)), m_search(new QLineEdit(this)),
      m_searchLabel(new QLabel(this))
{
    setWindowTitle(title);
    resize(560, 460);
    auto* layout = new QVBoxLayout(this);
    if (m_sorts.size() > 1) {
        auto* box = new QGroupBox(sortGroupCaption, this);
        auto* row = new QHBoxLayout(box);
        auto* group = m_sortGroup = new QButtonGroup(box);
        for (int i = 0; i < m_sorts.size(); ++i) {
            auto* choice = new QRadioButton(m_sorts[i].caption, box);
            choice->setChecked(i == 0);
            group->addButton(choice, i);
            row->addWidget(choice);
        }
        connect(group, &QButtonGroup::idClicked, this, &LocateListDialog::chooseSort);
        layout->addWidget(box);
    }
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);
    m_view->setModel(m_model);
    SetUpRowList(m_view);
    layout->addWidget(m_view, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("ตกลง"), this);
    auto* close = new QPushButton(QStringLiteral("ปิด"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) { locate(text); });
    connect(m_view, &QTableView::doubleClicked, this, &LocateListDialog::take);
    connect(ok, &QPushButton::clicked, this, &LocateListDialog::take);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    run();
    m_search->setFocus();
}

QString LocateListDialog::orderedSql() const
{
    const SortChoice* sort = m_sorts.isEmpty() ? nullptr : &m_sorts[m_sort];
    QString sql = m_sql;
    if (sort && !sort->orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + sort->orderBy;
    return sql;
}

QString LocateListDialog::leadingOrderExpression(const SortChoice& sort)
{
    if (!sort.seekExpression.isEmpty())
        return sort.seekExpression;
    const QString first = sort.orderBy.section(QLatin1Char(','), 0, 0).trimmed();
    return first.contains(QLatin1Char('(')) ? QString() : first; // a plain column
}

QStringList LocateListDialog::orderExpressions() const
{
    QStringList out;
    if (m_sorts.isEmpty() || m_sorts[m_sort].orderBy.trimmed().isEmpty())
        return out;
    // Commas inside an expression's brackets do not part it.
    const QString order = m_sorts[m_sort].orderBy;
    int depth = 0;
    QString part;
    for (const QChar c : order) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            out << part.trimmed();
            part.clear();
        } else {
            part += c;
        }
    }
    out << part.trimmed();
    return out;
}

void LocateListDialog::run(const QVariantList& from)
{
    const SortChoice* sort = m_sorts.isEmpty() ? nullptr : &m_sorts[m_sort];
    m_searchLabel->setText(sort ? sort->searchLabel : QString());
    m_startsAtRow = !from.isEmpty();
    QStringList captions;
    for (const Column& c : m_columns)
        captions << c.caption;
    m_model->setCaptions(captions);
    try {
        // A page at a time, each read ended before the page shows, in
        // either journal mode: an open page holds up no one's save.
        m_model->open(m_sql, m_params, orderExpressions(), sort ? leadingOrderExpression(*sort) : QString(), from);
    } catch (const db::Error& e) {
        m_model->clear();
        failures::Show(failures::ReadFailed, e);
    }
    if (m_model->rowCount() > 0)
        m_view->selectRow(0);
}

void LocateListDialog::chooseSort(int index)
{
    if (index < 0 || index >= m_sorts.size())
        return;
    m_sort = index;
    if (m_sortGroup && m_sortGroup->button(index))
        m_sortGroup->button(index)->setChecked(true);
    run();
}

int LocateListDialog::rowCount() const { return m_model->rowCount(); }

bool LocateListDialog::locate(const QString& text)
{
    if (m_sorts.isEmpty())
        return false;
    const QString wanted = text.trimmed();
    if (wanted.isEmpty() && m_startsAtRow)
        run();
    // Among the rows read so far, when the list starts at its beginning.
    const bool firstRowsSearched = !m_startsAtRow;
    if (firstRowsSearched) {
        const int row = firstReadRowBeginningWith(wanted);
        if (row >= 0)
            return selectFound(row);
        if (!m_model->canFetchMore())
            return false;
    }
    // Further on: the database finds the first such row in list order, and
    // the list then starts there, so no row before it is read at all.
    const QVariantList from = firstRowBeginningWith(wanted, firstRowsSearched ? int(m_model->rowCount()) : 0);
    if (from.isEmpty())
        return false;
    run(from);
    const int row = firstReadRowBeginningWith(wanted);
    return row >= 0 && selectFound(row);
}

int LocateListDialog::firstReadRowBeginningWith(const QString& wanted) const
{
    const int column = m_model->record(0).indexOf(m_sorts[m_sort].searchColumn);
    if (column < 0)
        return -1;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->data(m_model->index(row, column)).toString().startsWith(wanted, Qt::CaseInsensitive))
            return row;
    return -1;
}

namespace {
// Rows read in list order before a search of a column the list is not
// ordered by turns to that column's index (the rows the list reads at first
// count as read).
constexpr int NearRows = 250;

// The values of the one row a query finds, or none.
QVariantList firstRowValues(const db::Connection& connection, const QString& sql, const QVariantMap& params)
{
    QSqlQuery q = db::Run(connection, sql, params);
    QVariantList values;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i);
    q.finish(); // no read stays open on the connection
    return values;
}
} // namespace

QString LocateListDialog::firstOfRanges(const QString& wanted, const std::function<QString(int)>& firstInRange) const
{
    const int ranges = registers::PrefixRanges(wanted);
    if (ranges == 1)
        return firstInRange(0);
    // The first in list order of each range's first row.
    QStringList members;
    for (int i = 0; i < ranges; ++i)
        members << QStringLiteral("select * from (%1) range%2").arg(firstInRange(i)).arg(i);
    QStringList positions;
    for (int i = 1; i <= orderExpressions().size(); ++i)
        positions << QString::number(i);
    return members.join(QStringLiteral(" union all ")) + QStringLiteral(" order by ") +
           positions.join(QLatin1Char(',')) + QStringLiteral(" limit 1");
}

LocateListDialog::Query LocateListDialog::locateQuery(const QString& wanted) const
{
    const SortChoice& sort = m_sorts[m_sort];
    const QString column = sort.searchColumn;
    const QString match = QStringLiteral("upper(%1) like upper(:wanted) escape '\\'").arg(column);
    QVariantMap params = m_params;
    params.insert(QStringLiteral(":wanted"), registers::EscapeLike(wanted) + QLatin1Char('%'));
    // In the inner query's order: the outer query adds no sort.
    const QString inOrder = QStringLiteral("select %1 from (%2) ordered where %3 limit 1");
    // Searching the column the list is ordered by: the index seeks to the
    // first possible match and stops after the last.
    if (leadingOrderExpression(sort).compare(column, Qt::CaseInsensitive) == 0) {
        params.insert(registers::PrefixRangeParams(wanted));
        return {firstOfRanges(wanted, [&](int range) {
                    return inOrder.arg(sort.orderBy, orderedSql(),
                                       match + QStringLiteral(" and ") + registers::PrefixRange(column, range));
                }),
                params};
    }
    if (sort.seekFrom) {
        const QString from = sort.seekFrom(wanted);
        if (from.isEmpty())
            return {inOrder.arg(sort.orderBy, orderedSql(), match), params};
        // Every match's expression begins with the value the text gives.
        params.insert(QStringLiteral(":wanted_low"), from);
        params.insert(QStringLiteral(":wanted_high"), from + QString::fromUcs4(U"\U0010FFFF", 1));
        return {inOrder.arg(sort.orderBy, orderedSql(),
                            match + QStringLiteral(" and %1 >= :wanted_low and %1 <= :wanted_high")
                                        .arg(sort.seekExpression)),
                params};
    }
    // Another column: found through that column's index, among its matches
    // only, then the first of them in list order.
    params.insert(registers::PrefixRangeParams(wanted));
    return {firstOfRanges(wanted,
                          [&](int range) {
                              return QStringLiteral("select %1 from (%2) ordered where %3 and %4 order by %1 limit 1")
                                  .arg(sort.orderBy, orderedSql(), match, registers::PrefixRange(column, range));
                          }),
            params};
}

QVariantList LocateListDialog::firstRowBeginningWith(const QString& wanted, int rowsSearched) const
{
    const SortChoice& sort = m_sorts[m_sort];
    if (sort.orderBy.isEmpty())
        return {};
    try {
        // Another column than the order's: a beginning many rows share is
        // met among the first rows in list order (unless those were searched
        // already); a rarer one is found through that column's index.
        const bool otherColumn = leadingOrderExpression(sort).compare(sort.searchColumn, Qt::CaseInsensitive) != 0 &&
                                 !sort.seekFrom;
        if (otherColumn && rowsSearched < NearRows) {
            QVariantMap params = m_params;
            params.insert(QStringLiteral(":wanted"), registers::EscapeLike(wanted) + QLatin1Char('%'));
            const QVariantList near = firstRowValues(
                m_connection,
                QStringLiteral("select %1 from (select * from (%2) ordered limit %4) near where "
                               "upper(%3) like upper(:wanted) escape '\\' limit 1")
                    .arg(sort.orderBy, orderedSql(), sort.searchColumn)
                    .arg(NearRows),
                params);
            if (!near.isEmpty())
                return near;
        }
        const Query query = locateQuery(wanted);
        return firstRowValues(m_connection, query.sql, query.params);
    } catch (const db::Error& e) {
        failures::Show(QStringLiteral("ไม่สามารถค้นหาข้อมูลได้ตอนนี้ กรุณาลองใหม่อีกครั้ง..."), e);
        return {};
    }
}

bool LocateListDialog::selectFound(int row)
{
    m_view->selectRow(row);
    m_view->scrollTo(m_model->index(row, 0));
    return true;
}

void LocateListDialog::take()
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    m_chosen = m_model->record(rows.first().row());
    accept();
}

void LocateListDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        take();
        return;
    }
    QDialog::keyPressEvent(event);
}
