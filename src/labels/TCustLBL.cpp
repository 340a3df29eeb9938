/*
 * A window where the user picks a selection mode, fills the start and end boxes from a choice
 * list, views the matching customers, and previews labels or a customer list. One grid shows
 * either m_model, filled from the mode's choice list, or m_result, which reads the selected
 * customers by key. m_showsResult records which one is shown and gates the current-row tracking
 * that keeps m_choiceRow in step with the list. setMode clears the boxes and reloads the choice
 * list, and the build, end and selection commands run ResultQuery and switch the grid to the
 * result. Printing reads the customers again through ResultRows, using the boxes' current texts.
 */
#include "labels/TCustLBL.h"
#include "labels/CustomerDocuments.h"

#include "common/Dialogs.h"
#include "common/Log.h"
#include "common/Preview.h"
#include "ui/Failures.h"
#include "ui/LocatePages.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace labels;

namespace {
const QString CaptionHead = QStringLiteral("รายงานลูกค้า  ");
const QString ShowingAll = QStringLiteral("แสดงข้อมูลทั้งหมด");
const QString ShowingSelected = QStringLiteral("แสดงเฉพาะข้อมูลที่เลือก");
const QString ValuesNotSet = QStringLiteral("ยังไม่กำหนดค่า...");
const QString ReadFailed = QStringLiteral("ขณะนี้ ไม่สามารถอ่านข้อมูลลูกค้าได้ ");

// With autoDefault off, no button becomes the default that Enter presses, so Enter in the end box
// only triggers its own handler.
QPushButton* button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

TCustLBL::TCustLBL(QWidget* parent)
    : ScreenWindow(QStringLiteral("TCustLBL"), parent)
{
    auto* modes = new QGroupBox(QStringLiteral("เรียงลำดับโดย"));
    modes->setObjectName(QStringLiteral("modeChoice"));
    auto* modeGrid = new QGridLayout(modes);
    static const char* modeNames[] = {"modeCode", "modeName", "modeProvince", "modeFourth", "modeGrade"};
    for (Mode m : AllModes) {
        auto* radio = new QRadioButton(Info(m).caption);
        radio->setObjectName(QString::fromLatin1(modeNames[int(m)]));
        radio->installEventFilter(this);
        // Three buttons to a row: Fourth (3) goes to row 1, column 0, and Grade to row 1, column
        // 1.
        modeGrid->addWidget(radio, int(m) / 3, int(m) % 3);
        m_modeButtons.append(radio);
        // Only the button being switched on calls setMode; the button losing its check also emits
        // toggled, and that is ignored.
        connect(radio, &QRadioButton::toggled, this, [this, m](bool on) {
            if (on)
                setMode(m);
        });
    }

    m_startButton = button(QStringLiteral("เริ่มต้น"), "startButton");
    m_startBox = new QLineEdit;
    m_startBox->setObjectName(QStringLiteral("startBox"));
    m_endButton = button(QStringLiteral("สิ้นสุด"), "endButton");
    m_endBox = new QLineEdit;
    m_endBox->setObjectName(QStringLiteral("endBox"));
    auto* boxes = new QGridLayout;
    boxes->addWidget(m_startButton, 0, 0);
    boxes->addWidget(m_startBox, 0, 1);
    boxes->addWidget(m_endButton, 1, 0);
    boxes->addWidget(m_endBox, 1, 1);

    QPushButton* quitButton = button(QStringLiteral("เ&ลิก"), "quitButton");
    QPushButton* buildButton = button(QStringLiteral("สร้างรายงาน"), "buildButton");
    auto* right = new QVBoxLayout;
    right->addWidget(quitButton);
    right->addWidget(buildButton);
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(modes);
    top->addLayout(boxes, 1);
    top->addLayout(right);

    QPushButton* allButton = button(ShowingAll, "showAllButton");
    QPushButton* selectedButton = button(ShowingSelected, "showSelectedButton");
    QPushButton* labelsButton = button(QStringLiteral("พิมพ์ป้ายชื่อลูกค้า"), "printLabelsButton");
    QPushButton* listButton = button(QStringLiteral("รายงาน"), "printListButton");
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {allButton, selectedButton, labelsButton, listButton})
        commands->addWidget(b);

    m_model = new QStandardItemModel(this);
    m_result = new LocatePages(connection(), this);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(commands);
    layout->addWidget(m_grid, 1);
    resize(820, 560);

    connect(m_startButton, &QPushButton::clicked, this, &TCustLBL::startCommand);
    connect(m_endButton, &QPushButton::clicked, this, &TCustLBL::endCommand);
    connect(m_endBox, &QLineEdit::returnPressed, this, &TCustLBL::endBoxEnter);
    connect(buildButton, &QPushButton::clicked, this, &TCustLBL::buildReport);
    connect(allButton, &QPushButton::clicked, this, &TCustLBL::showAll);
    connect(selectedButton, &QPushButton::clicked, this, &TCustLBL::showSelected);
    connect(labelsButton, &QPushButton::clicked, this, &TCustLBL::printLabels);
    connect(listButton, &QPushButton::clicked, this, &TCustLBL::printList);
    connect(quitButton, &QPushButton::clicked, this, &ScreenWindow::closeScreen);
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) { gridClicked(index.row()); });
    // The grid has no model yet, so this installs the list model together with its current-row
    // connection.
    setGridModel(m_model);
}

// setModel gives the view a new selection model and leaves the old one alive, so the old one is
// deleted here and the row tracking is connected to the new one. The early return keeps the
// current selection and avoids a second connection when the model is unchanged.
void TCustLBL::setGridModel(QAbstractItemModel* model)
{
    if (m_grid->model() == model)
        return;
    QItemSelectionModel* old = m_grid->selectionModel();
    m_grid->setModel(model);
    delete old;
    // The choice list's current row follows the grid while it shows the list.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_showsResult && current.isValid())
                    m_choiceRow = current.row();
            });
}

void TCustLBL::firstActivation()
{
    // With no connection, only the message is shown and no mode is chosen, so eventFilter never
    // redraws the list.
    if (!connection().isOpen()) {
        Dialogs().info(connection().openError());
        return;
    }
    // The choice starts with no item chosen, so this is always a change.
    m_modeButtons.at(int(Mode::Code))->setChecked(true);
    // Covers the case where checking the button did not reach setMode through toggled.
    if (!m_modeChosen)
        setMode(Mode::Code);
    // Clears the ShowingAll tail that setMode set.
    setCaption(QString());
}

// Choosing the current mode again does nothing, so the boxes and the choice list are kept. When
// the list fails to read, the failure is shown and the list stays empty; row 0 is then past its
// end, and choiceField gives an empty string.
void TCustLBL::setMode(Mode mode)
{
    if (m_modeChosen && mode == m_mode)
        return;
    m_modeChosen = true;
    m_mode = mode;
    {
        // Checks the button without letting its toggled signal reach setMode again.
        const QSignalBlocker block(m_modeButtons.at(int(mode)));
        m_modeButtons.at(int(mode))->setChecked(true);
    }
    setCaption(ShowingAll);
    m_startBox->clear();
    m_endBox->clear();
    try {
        m_choice = ChoiceList(connection(), mode);
    } catch (const db::Error& e) {
        m_choice = {};
        failures::Show(ReadFailed, e);
    }
    m_choiceRow = 0;
    const ModeInfo& info = Info(mode);
    m_startButton->setEnabled(info.startEnabled);
    m_startBox->setEnabled(info.startEnabled);
    m_endButton->setText(info.endCaption);
    if (info.prefixSearch)
        m_endBox->setFocus();
    showChoice();
}

// Giving focus to any mode button redraws the choice list, for example after results were shown,
// but only once a mode is chosen. The event is then passed on.
bool TCustLBL::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && m_modeButtons.contains(watched) && m_modeChosen)
        showChoice();
    return ScreenWindow::eventFilter(watched, event);
}

// Returns empty when no valid row is current, such as with an empty list. Otherwise it reads the
// column the mode copies.
QString TCustLBL::choiceField() const
{
    if (m_choiceRow < 0 || m_choiceRow >= m_choice.rows.size())
        return QString();
    return m_choice.rows.at(m_choiceRow).value(Info(m_mode).field).toString();
}

// Ignored while the grid shows results. In the prefix modes a click copies the value into the end
// box; in the range modes it only records the row for the start and end buttons.
void TCustLBL::gridClicked(int row)
{
    if (m_showsResult)
        return;
    m_choiceRow = row;
    if (Info(m_mode).prefixSearch)
        m_endBox->setText(choiceField());
}

// The captions are set before opening. On a read error the result is cleared and false is
// returned; every caller here ignores that value and shows the cleared result anyway.
bool TCustLBL::buildResult()
{
    const ResultStatement statement = ResultQuery(m_mode, m_startBox->text(), m_endBox->text());
    QStringList titles;
    for (const QString& column : statement.columns)
        titles << GridTitle(column);
    m_result->setCaptions(titles);
    try {
        m_result->open(statement.sql, statement.params, statement.order, statement.lead);
        return true;
    } catch (const db::Error& e) {
        m_result->clear();
        failures::Show(ReadFailed, e);
        return false;
    }
}

void TCustLBL::startCommand()
{
    if (Info(m_mode).startEnabled)
        m_startBox->setText(choiceField());
}

// Takes the current choice into the end box in every mode, then shows the customers it selects.
void TCustLBL::endCommand()
{
    m_endBox->setText(choiceField());
    buildResult();
    showResult();
    setCaption(QString());
}

void TCustLBL::endBoxEnter()
{
    buildResult();
    showResult();
    setCaption(ShowingSelected);
}

// Does what pressing Enter in the end box does, but leaves the caption unchanged.
void TCustLBL::buildReport()
{
    buildResult();
    showResult();
}

// If the mode is already Code, setMode returns early and the boxes keep their text until they are
// overwritten here. The Code choice list is ordered by Cust_No, so its first and last codes span
// every customer; only the boxes are filled, and no result is built.
void TCustLBL::showAll()
{
    showChoice();
    setCaption(QString());
    setMode(Mode::Code);
    if (!m_choice.isEmpty()) {
        m_startBox->setText(m_choice.rows.first().value(QStringLiteral("CUST_NO")).toString());
        m_endBox->setText(m_choice.rows.last().value(QStringLiteral("CUST_NO")).toString());
    }
    m_choiceRow = 0;
    showChoice();
}

void TCustLBL::showSelected()
{
    // Runs before the check, so m_result reflects the boxes even when the warning is shown and the
    // grid stays as it was.
    buildResult();
    // The start box is only used (and only enabled) in the range modes.
    const bool startNeeded = !Info(m_mode).prefixSearch;
    if ((startNeeded && m_startBox->text().isEmpty()) || m_endBox->text().isEmpty()) {
        Dialogs().info(ValuesNotSet);
        return;
    }
    showResult();
    setCaption(QString());
}

void TCustLBL::printLabels()
{
    // The gate is the row count of the result last built, while the pages below are read from the
    // boxes' current texts.
    if (m_result->rowCount() == 0) {
        Dialogs().info(NoDataMessage);
        return;
    }
    // When Preview returns null, nothing is printed. Rows are read through the window's connection
    // only while presentPages asks for pages, so read errors surface inside the try.
    if (PreviewSink* sink = Preview()) {
        // Read again a page at a time as the preview needs the pages.
        const std::unique_ptr<print::PageSource> pages =
            LabelSheetPages(ResultRows(connection(), m_mode, m_startBox->text(), m_endBox->text()));
        try {
            sink->presentPages(*pages);
        } catch (const db::Error& e) {
            failures::Show(ReadFailed, e);
        }
    }
}

void TCustLBL::printList()
{
    // Same steps as printLabels, with the list layout.
    if (m_result->rowCount() == 0) {
        Dialogs().info(NoDataMessage);
        return;
    }
    if (PreviewSink* sink = Preview()) {
        // Read again a page at a time as the preview needs the pages.
        const std::unique_ptr<print::PageSource> pages =
            CustomerListPages(ResultRows(connection(), m_mode, m_startBox->text(), m_endBox->text()));
        try {
            sink->presentPages(*pages);
        } catch (const db::Error& e) {
            failures::Show(ReadFailed, e);
        }
    }
}

void TCustLBL::showChoice()
{
    // fillGrid clears the model, so the row is saved first and restored afterwards. Setting the
    // current index afterwards is then recorded again by the row tracking, which runs because
    // m_showsResult is back to false.
    const int row = m_choiceRow;
    m_showsResult = true; // no current-row tracking while the grid refills
    fillGrid(m_choice);
    m_showsResult = false;
    m_choiceRow = row;
    if (m_choiceRow >= 0 && m_choiceRow < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(m_choiceRow, 0));
}

void TCustLBL::showResult()
{
    // Set before the switch, so that row changes inside the result never move m_choiceRow.
    m_showsResult = true;
    setGridModel(m_result);
    m_grid->resizeColumnsToContents();
}

// Shows only the columns GridTitle names, in the set's order, with every value as text. clear also
// removes the old headers, so the column count and labels are set again.
void TCustLBL::fillGrid(const RowSet& set)
{
    setGridModel(m_model);
    m_model->clear();
    QStringList shown;
    QStringList titles;
    for (const QString& column : set.columns) {
        const QString title = labels::GridTitle(column);
        if (title.isEmpty())
            continue;
        shown << column;
        titles << title;
    }
    m_model->setColumnCount(int(shown.size()));
    m_model->setHorizontalHeaderLabels(titles);
    for (const print::Row& row : set.rows) {
        QList<QStandardItem*> cells;
        for (const QString& column : shown)
            cells.append(new QStandardItem(row.value(column).toString()));
        m_model->appendRow(cells);
    }
    m_grid->resizeColumnsToContents();
}

void TCustLBL::setCaption(const QString& tail)
{
    setWindowTitle(CaptionHead + tail);
}
