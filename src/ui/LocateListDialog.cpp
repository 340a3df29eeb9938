#include "LocateListDialog.h"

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
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

LocateListDialog::LocateListDialog(const db::Connection& connection, const QString& title, const QString& sql,
                                   const QVariantMap& params, const QList<Column>& columns,
                                   const QList<SortChoice>& sorts, const QString& sortGroupCaption, QWidget* parent)
    : QDialog(parent), m_connection(connection), m_sql(sql), m_params(params), m_columns(columns), m_sorts(sorts),
      m_model(new QSqlQueryModel(this)), m_view(new QTableView(this)), m_search(new QLineEdit(this)),
      m_searchLabel(new QLabel(this))
{
    setWindowTitle(title);
    resize(560, 460);
    auto* layout = new QVBoxLayout(this);
    if (m_sorts.size() > 1) {
        auto* box = new QGroupBox(sortGroupCaption, this);
        auto* row = new QHBoxLayout(box);
        auto* group = new QButtonGroup(box);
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
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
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

void LocateListDialog::run()
{
    const SortChoice* sort = m_sorts.isEmpty() ? nullptr : &m_sorts[m_sort];
    m_searchLabel->setText(sort ? sort->searchLabel : QString());
    QString sql = m_sql;
    if (sort && !sort->orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + sort->orderBy;
    try {
        // The model reads lazily where that holds up no one.
        QSqlQuery query = db::RunScrollable(m_connection, sql, m_params);
        m_model->setQuery(std::move(query));
        // Where an open read would hold up other workstations' saves, the
        // whole list is read now and the statement ends.
        if (m_connection.readsBlockWriters())
            while (m_model->canFetchMore())
                m_model->fetchMore();
    } catch (const db::Error&) {
        m_model->clear();
    }
    for (int i = 0; i < m_columns.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, m_columns[i].caption);
    if (m_model->rowCount() > 0)
        m_view->selectRow(0);
}

void LocateListDialog::chooseSort(int index)
{
    if (index < 0 || index >= m_sorts.size())
        return;
    m_sort = index;
    run();
}

int LocateListDialog::rowCount() const { return m_model->rowCount(); }

bool LocateListDialog::locate(const QString& text)
{
    if (m_sorts.isEmpty())
        return false;
    const QString column = m_sorts[m_sort].searchColumn;
    const QString wanted = text.trimmed();
    for (int row = 0;; ++row) {
        while (row >= m_model->rowCount() && m_model->canFetchMore())
            m_model->fetchMore();
        if (row >= m_model->rowCount())
            return false;
        const QString value = m_model->record(row).value(column).toString();
        if (value.startsWith(wanted, Qt::CaseInsensitive)) {
            m_view->selectRow(row);
            m_view->scrollTo(m_model->index(row, 0));
            return true;
        }
    }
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
