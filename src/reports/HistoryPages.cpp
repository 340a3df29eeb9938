// The two pages of a history window: the search page (the shared report
// parts, searched by Enter) and the page of every row, from which a row is
// picked to be searched whole.
#include "reports/HistorySearches.h"
#include "reports/ReportRowsModel.h"
#include "reports/ReportRun.h"
#include "reports/ReportScreen.h"
#include "ui/Failures.h"
#include "ui/ListGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace reports::history {

namespace {

// Widths are applied by position, so `columns` must be the same list the model was built from, as
// it is in AddPages.
QTableView* gridOf(const QList<ReportColumn>& columns, ReportRowsModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    SetUpReportGrid(grid);
    for (int i = 0; i < columns.size(); ++i)
        grid->setColumnWidth(i, columns.at(i).width);
    return grid;
}

// Searches the text as typed, or whole.
void search(ReportScreen& screen, const QString& match)
{
    // Button 1 is Exact and button 0 is Search, which is the order that matchCriterion declares.
    // process() then reruns the search with the criteria as the screen now holds them.
    screen.choice(MatchFlag)->button(match == Exact ? 1 : 0)->setChecked(true);
    screen.process();
}

// The current job's condition, fault and remarks under the grid.
void addJobNotes(ReportScreen& screen, QVBoxLayout* page)
{
    auto* notes = new QWidget(&screen);
    notes->setObjectName(QStringLiteral("jobNotes"));
    auto* form = new QFormLayout(notes);
    form->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> fields[] = {
        {"STATUS", "สภาพ"}, {"DAMAGE", "อาการเสีย"}, {"REM", "หมายเหตุ"}};
    QList<std::pair<QString, QLineEdit*>> boxes;
    for (const auto& [field, caption] : fields) {
        auto* box = new QLineEdit(notes);
        // The object names are the lower-cased fields: "status", "damage" and "rem".
        box->setObjectName(QString::fromLatin1(field).toLower());
        box->setReadOnly(true);
        form->addRow(QString::fromUtf8(caption), box);
        boxes.append({QLatin1String(field), box});
    }
    page->addWidget(notes);
    auto* model = static_cast<ReportRowsModel*>(screen.grid()->model());
    // A row outside the rows read so far, such as -1 when there is no current row, blanks every
    // box.
    auto show = [model, boxes](int row) {
        for (const auto& [field, box] : boxes)
            box->setText(row >= 0 && row < model->rows().size() ? model->rows().at(row).value(field).toString()
                                                                : QString());
    };
    QObject::connect(screen.grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, notes,
                     [show](const QModelIndex& current) { show(current.isValid() ? current.row() : -1); });
    // After a reset, such as a new search, the boxes are blanked, since the old current row no
    // longer applies.
    QObject::connect(model, &QAbstractItemModel::modelReset, notes, [show] { show(-1); });
}

// First, previous, next and last over the result; next reads on past the
// rows read so far, last reads to the end.
void addNavigator(ReportScreen& screen)
{
    auto* row = new QHBoxLayout;
    QTableView* grid = screen.grid();
    auto* model = static_cast<ReportRowsModel*>(grid->model());
    // A target at or past the rows read so far first reads one more page, and the target is then
    // clamped into the rows. For example, with 50 rows read and row 49 current, "next" asks for
    // row 50 and fetches; if nothing more comes back, row 49 stays selected. On an empty model no
    // row is selected.
    auto go = [grid, model](int to) {
        if (to >= model->rowCount())
            model->fetchMore();
        to = qBound(0, to, model->rowCount() - 1);
        if (model->rowCount() > 0)
            grid->selectRow(to);
    };
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        std::function<int()> to;
    } buttons[] = {
        {"first", "|◀", "แรกสุด", [] { return 0; }},
        {"prior", "◀", "ก่อนหน้า", [grid] { return grid->currentIndex().row() - 1; }},
        {"next", "▶", "ถัดไป", [grid] { return grid->currentIndex().row() + 1; }},
        {"last", "▶|", "สุดท้าย", [model] {
             // "last" reads every remaining page before it answers, so on a large result it reads
             // the whole result.
             while (model->canFetchMore())
                 model->fetchMore();
             return model->rowCount() - 1;
         }},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.text), &screen);
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(QString::fromUtf8(b.tip));
        button->setMaximumWidth(48);
        // Each button copies its own target function. The &screen context drops the connection
        // when the screen is destroyed.
        QObject::connect(button, &QPushButton::clicked, &screen, [go, to = b.to] { go(to()); });
        row->addWidget(button);
    }
    row->addStretch(1);
    screen.body()->addLayout(row);
}

} // namespace

void AddPages(ReportScreen& screen, const AllRows& all)
{
    // Enter drives the search, so the process button is hidden. The match choice is hidden through
    // its buttons' parent widget, so the clerk never sees it.
    QLineEdit* text = screen.textBox(TextFlag);
    text->setObjectName(QStringLiteral("searchText"));
    text->setMinimumWidth(260);
    screen.processButton()->hide();
    screen.choice(MatchFlag)->buttons().first()->parentWidget()->hide();

    // This assumes the text box's parent is laid out with a QHBoxLayout; the label and the "view
    // all" button are appended after the box.
    auto* criteria = static_cast<QHBoxLayout*>(text->parentWidget()->layout());
    criteria->addWidget(new QLabel(QStringLiteral("( กด Enter )"), text->parentWidget()));
    auto* viewAll = new QPushButton(QStringLiteral("ดูทั้งหมด"), text->parentWidget());
    viewAll->setObjectName(QStringLiteral("viewAll"));
    viewAll->setAutoDefault(true);
    criteria->addWidget(viewAll);
    QObject::connect(text, &QLineEdit::returnPressed, &screen, [&screen] { search(screen, Search); });

    // Page 0 is the search page, and its layout is assumed to be a QVBoxLayout. The notes go below
    // the grid.
    auto* searchPage = static_cast<QVBoxLayout*>(screen.pages()->widget(0)->layout());
    if (all.jobNotes)
        addJobNotes(screen, searchPage);
    if (all.navigator)
        addNavigator(screen);

    // The page of every row.
    auto* page = new QWidget(screen.pages());
    page->setObjectName(QStringLiteral("allRows"));
    auto* layout = new QVBoxLayout(page);
    auto* model = new ReportRowsModel(all.rows.columns, page);
    QTableView* grid = gridOf(all.rows.columns, model, page);
    grid->setObjectName(QStringLiteral("allGrid"));
    layout->addWidget(grid, 1);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    auto* back = new QPushButton(QStringLiteral("กลับ"), page);
    back->setObjectName(QStringLiteral("back"));
    back->setAutoDefault(true);
    back->setMinimumWidth(110);
    commands->addWidget(back);
    layout->addLayout(commands);
    // This becomes page 1, the page that "view all" switches to.
    screen.pages()->addWidget(page);

    // The spec is copied so that the lambdas below do not refer to `all`.
    const ReportSpec rows = all.rows;
    QObject::connect(viewAll, &QPushButton::clicked, &screen, [&screen, model, grid, rows] {
        screen.pages()->setCurrentIndex(1);
        try {
            // The first page is read with no criteria. The callback reads each following page
            // after the last row read so far.
            model->setFirstPage(RunPage(screen.connection(), rows, {}, nullptr, ReportPageRows), ReportPageRows,
                                [&screen, rows](const print::Row& last) {
                                    return RunPage(screen.connection(), rows, {}, &last, ReportPageRows);
                                });
        } catch (const db::Error& e) {
            model->setRows({});
            failures::Show(failures::ReadFailed, e);
            return;
        }
        // The first row is selected so that "กลับ" has a row to pick at once.
        if (model->rowCount() > 0)
            grid->selectRow(0);
        grid->setFocus();
    });
    // The picked row's value searched whole; "กลับ" with no row goes back only.
    auto pick = [&screen, model, text, key = all.keyField](int row) {
        // The pick always returns to the search page. Only a row inside the rows read puts its key
        // value, such as the SER_NO1 value for the item window, into the text and searches it
        // whole.
        screen.pages()->setCurrentIndex(0);
        text->setFocus();
        if (row < 0 || row >= model->rows().size())
            return;
        text->setText(model->rows().at(row).value(key).toString());
        search(screen, Exact);
    };
    QObject::connect(grid, &QTableView::doubleClicked, &screen,
                     [pick](const QModelIndex& index) { pick(index.row()); });
    QObject::connect(back, &QPushButton::clicked, &screen, [pick, grid] {
        pick(grid->currentIndex().isValid() ? grid->currentIndex().row() : -1);
    });
    // The window opens with the cursor in the search text.
    text->setFocus();
}

} // namespace reports::history
