/*
 * Searches the parts register and shows the matches in a grid read in pages. PartsListModel keeps
 * the current search and its lines: a search replaces them with the first PageSize lines, and the
 * view's fetchMore appends the next page from the key of the last line. The window maps six search
 * kinds and two sort orders onto a partslist::Search. Clicking a search kind, a sort, or pressing
 * Return runs it. A clicked cell copies its text into the search box, and print sends a lazily
 * read page source to the preview. Print stays disabled from first activation until a search kind
 * is clicked.
 */
#include "reports/Tfind_product_code.h"
#include "common/Dialogs.h"
#include "common/Log.h"
#include "common/Preview.h"
#include "ui/Failures.h"
#include "ui/ListGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Shown whenever reading fails, whether searching, reading on, or printing.
const QString ReadFailedMessage = QStringLiteral("ไม่สามารถค้นหาข้อมูลได้ตอนนี้ กรุณาลองใหม่อีกครั้ง...");

// A button's id is its index in SearchChoices and is cast to partslist::SearchBy, so the order
// here decides which search each button runs.
struct Choice {
    const char* caption;
    const char* label; // shown over the search text
};
const Choice SearchChoices[] = {
    {"1. ชื่อ", "ชื่ออะไหล่ ที่ต้องการค้นหา"},
    {"2. ส่วนของชื่อ", "ส่วนหนึ่งของชื่ออะไหล่ ที่ต้องการค้นหา"},
    {"3. รหัส", "รหัสอะไหล่ ที่ต้องการค้นหา"},
    {"4. ส่วนของรหัส", "ส่วนหนึ่งของรหัสอะไหล่ ที่ต้องการค้นหา"},
    {"5. กลุ่ม", "กลุ่มอะไหล่ ที่ต้องการค้นหา"},
    {"6. ทั้งหมด", "อะไหล่ทั้งหมด"},
};

// The busy pointer while a query runs.
auto busy()
{
    // The returned guard restores the pointer when it goes out of scope, exceptions included; the
    // caller must hold it in a named variable, since a discarded temporary would restore at once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}
} // namespace

PartsListModel::PartsListModel(const db::Connection& connection, QObject* parent)
    : QAbstractTableModel(parent), m_connection(connection)
{
}

void PartsListModel::search(const partslist::Search& search)
{
    // Fetches before resetting the model, so a throwing Fetch leaves the old lines and search
    // untouched.
    const QList<partslist::Line> first = partslist::Fetch(m_connection, search, PageSize);
    beginResetModel();
    m_search = search;
    m_lines = first;
    // A full page means there may be more; when the result is exactly PageSize lines, the next
    // fetchMore gets an empty page and ends the reading.
    m_more = first.size() == PageSize;
    endResetModel();
}

// Keeps m_search; with m_more false the view asks for no more lines.
void PartsListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_more = false;
    endResetModel();
}

int PartsListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int PartsListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PartsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const partslist::Line& l = m_lines.at(index.row());
    // Only the on-hand column is given an alignment, right; every other role but display yields
    // nothing.
    if (role == Qt::TextAlignmentRole && index.column() == OnHandColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case CodeColumn: return l.code;
    case NameColumn: return l.name;
    case OnHandColumn: return partslist::OnHandText(l.onHand);
    case UnitColumn: return l.unit;
    case GroupColumn: return l.group;
    }
    return {};
}

QVariant PartsListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions = {QStringLiteral("รหัส / อะไหล่"), QStringLiteral("ชื่อ / อะไหล่"),
                                         QStringLiteral("จำนวนคงเหลือ"), QStringLiteral("หน่วยนับ"),
                                         QStringLiteral("กลุ่ม")};
    // A section past the five captions gets an empty string from `value`.
    return captions.value(section);
}

// The view calls this, and fetchMore, as it scrolls to the end of the loaded rows.
bool PartsListModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && m_more; }

void PartsListModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !m_more)
        return;
    QList<partslist::Line> next;
    try {
        // From the key of the last line shown on.
        next = partslist::Fetch(m_connection, m_search, PageSize, m_lines.isEmpty() ? nullptr : &m_lines.last());
    } catch (const db::Error& e) {
        m_more = false; // the grid keeps what it has; a new search tries again
        failures::Show(ReadFailedMessage, e);
        return;
    }
    // Set before the empty check, so an empty page ends the reading as well.
    m_more = next.size() == PageSize;
    if (next.isEmpty())
        return;
    // New rows follow the existing ones: with 50 lines loaded and 50 fetched, rows 50 to 99 are
    // inserted.
    beginInsertRows({}, int(m_lines.size()), int(m_lines.size() + next.size() - 1));
    m_lines.append(next);
    endInsertRows();
}

Tfind_product_code::Tfind_product_code(QWidget* parent)
    : ScreenWindow(QStringLiteral("Tfind_product_code"), parent),
      m_searchBy(new QButtonGroup(this)),
      m_sortBy(new QButtonGroup(this)),
      m_label(new QLabel(this)),
      m_text(new QLineEdit(this)),
      m_print(new QPushButton(QStringLiteral("พิมพ์"), this)),
      m_grid(new QTableView(this)),
      m_model(new PartsListModel(connection(), this))
{
    setWindowTitle(QStringLiteral(" ทะเบียนอะไหล่  "));

    auto* searchBox = new QGroupBox(QStringLiteral(" ค้นหาโดย "), this);
    auto* searchRow = new QHBoxLayout(searchBox);
    // Ids run 0 to 5, matching the index into SearchChoices.
    for (int i = 0; i < int(std::size(SearchChoices)); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(SearchChoices[i].caption), searchBox);
        m_searchBy->addButton(button, i);
        searchRow->addWidget(button);
    }
    auto* sortBox = new QGroupBox(QStringLiteral(" จัด เรียงโดย  "), this);
    auto* sortRow = new QHBoxLayout(sortBox);
    const QStringList sorts = {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")};
    for (int i = 0; i < sorts.size(); ++i) {
        auto* button = new QRadioButton(sorts.at(i), sortBox);
        m_sortBy->addButton(button, i);
        sortRow->addWidget(button);
    }
    // Sorting starts by name (id 0).
    m_sortBy->button(0)->setChecked(true);

    m_label->setObjectName(QStringLiteral("searchLabel"));
    m_text->setObjectName(QStringLiteral("searchText"));
    m_text->setMaxLength(50);
    m_print->setObjectName(QStringLiteral("print"));
    auto* quit = new QPushButton(QStringLiteral("เลิก"), this);
    quit->setObjectName(QStringLiteral("quit"));

    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setModel(m_model);
    SetUpReportGrid(m_grid);
    m_grid->setColumnWidth(PartsListModel::CodeColumn, 150);
    m_grid->setColumnWidth(PartsListModel::NameColumn, 330);
    m_grid->setColumnWidth(PartsListModel::OnHandColumn, 110);
    m_grid->setColumnWidth(PartsListModel::UnitColumn, 90);

    auto* textColumn = new QVBoxLayout;
    textColumn->addWidget(m_label);
    textColumn->addWidget(m_text);
    auto* middleRow = new QHBoxLayout;
    middleRow->addLayout(textColumn, 1);
    middleRow->addWidget(sortBox);
    middleRow->addWidget(m_print, 0, Qt::AlignBottom);
    middleRow->addWidget(quit, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchBox);
    layout->addLayout(middleRow);
    layout->addWidget(m_grid, 1);
    resize(820, 560);

    // The sort buttons' id is dropped; runQuery reads the checked sort itself.
    connect(m_searchBy, &QButtonGroup::idClicked, this, &Tfind_product_code::searchChoiceClicked);
    connect(m_sortBy, &QButtonGroup::idClicked, this, &Tfind_product_code::runQuery);
    connect(m_text, &QLineEdit::returnPressed, this, &Tfind_product_code::runQuery);
    connect(m_grid, &QTableView::clicked, this, &Tfind_product_code::cellClicked);
    connect(m_grid, &QTableView::doubleClicked, this, &Tfind_product_code::cellDoubleClicked);
    connect(m_print, &QPushButton::clicked, this, &Tfind_product_code::printList);
    connect(quit, &QPushButton::clicked, this, &ScreenWindow::closeScreen);
}

// Resets the search kind and label, disables print and empties the grid without running a query;
// the sort choice and search text are left as they were.
void Tfind_product_code::firstActivation()
{
    m_searchBy->button(0)->setChecked(true);
    m_label->setText(QString::fromUtf8(SearchChoices[0].label));
    m_print->setEnabled(false);
    m_model->clear();
    m_text->setFocus();
}

partslist::Search Tfind_product_code::currentSearch() const
{
    partslist::Search search;
    // `checkedId` is -1 when no button is checked; qMax turns that into the first search kind.
    search.by = static_cast<partslist::SearchBy>(qMax(0, m_searchBy->checkedId()));
    search.text = m_text->text();
    // Id 1 sorts by code; any other id, including -1, sorts by name.
    search.sort = m_sortBy->checkedId() == 1 ? partslist::SortBy::Code : partslist::SortBy::Name;
    return search;
}

void Tfind_product_code::runQuery()
{
    // Held until the function returns, so the pointer stays busy through the whole fetch.
    const auto restore = busy();
    try {
        m_model->search(currentSearch());
    } catch (const db::Error& e) {
        // On a failed search the grid is emptied rather than left showing the previous search's
        // lines.
        m_model->clear();
        failures::Show(ReadFailedMessage, e);
    }
}

void Tfind_product_code::searchChoiceClicked(int id)
{
    // `id` indexes SearchChoices directly; from here on print stays enabled.
    m_label->setText(QString::fromUtf8(SearchChoices[id].label));
    m_print->setEnabled(true);
    runQuery();
    m_text->setFocus();
}

void Tfind_product_code::cellClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const partslist::Line& l = m_model->line(index.row());
    // The name and group columns copy their own text; any other column (code, on hand, unit)
    // copies the code.
    switch (index.column()) {
    case PartsListModel::NameColumn: m_text->setText(l.name); break;
    case PartsListModel::GroupColumn: m_text->setText(l.group); break;
    default: m_text->setText(l.code); break;
    }
    m_text->setFocus();
}

void Tfind_product_code::cellDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Searches again by the line's name, with whichever search kind is checked.
    m_text->setText(m_model->line(index.row()).name);
    runQuery();
}

void Tfind_product_code::printList()
{
    // Does nothing when there is no preview sink.
    if (PreviewSink* sink = Preview()) {
        // Read a page of lines at a time as the preview needs the pages.
        const std::unique_ptr<print::PageSource> pages = partslist::Pages(connection(), currentSearch());
        try {
            // Lines are read as pages are needed, so database errors surface during presentation
            // rather than when the source is made.
            sink->presentPages(*pages);
        } catch (const db::Error& e) {
            failures::Show(ReadFailedMessage, e);
            // On failure the search text does not get the focus back.
            return;
        }
    }
    m_text->setFocus();
}
