/*
 * Builds and runs the billing and collection screen: the clerk picks a due-date range, a document
 * type and a state filter, and process() reads the matching billing groups into m_listed and fills
 * the left grid. Choosing a group row calls showGroup(), which takes that group's jobs from
 * m_savedGroups or reads them from the database, and fillJobList() shows them with their total.
 * Edit, save and cancel switch an editing mode in which enableCommands() locks the criteria and
 * lists while one new state is chosen. save() writes that state for the whole group and caches the
 * jobs read back until the next listing; the print buttons hand the shown lists to the document
 * presenter.
 */
#include "billing/TP_Bill2.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Log.h"
#include "common/Money.h"
#include "common/ThaiDate.h"
#include "documents/BillingDocuments.h"
#include "ui/DateBox.h"
#include "ui/DatePicker.h"
#include "ui/Failures.h"
#include "ui/KeyboardFlow.h"
#include "ui/ListGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Handed to setOpenFlag() in the constructor, so the window base class keeps it set for as long as
// this screen is open.
bool Bill2Open = false;

namespace {

// Shared by both grids and both total boxes, so a job's amount and the totals are formatted alike.
const QString TotalMask = QStringLiteral("###,###,##0.00");

QPushButton* button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox* choice(const QStringList& items, const char* name)
{
    auto* c = new QComboBox;
    c->addItems(items);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLabel* totalBox(const char* name)
{
    // Starts at zero so the box reads sensibly before the first listing fills it.
    auto* l = new QLabel(QStringLiteral("0.00"));
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(130);
    return l;
}

QTableWidgetItem* cell(const QString& text, bool right = false)
{
    // Money and state columns pass right = true so the figures line up on the right.
    auto* item = new QTableWidgetItem(text);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TP_Bill2::TP_Bill2(QWidget* parent)
    : ScreenWindow(QStringLiteral("TP_Bill2"), parent)
{
    // Opening is also the point where this flag is registered, so it is never left unregistered
    // while the screen exists.
    setOpenFlag(&Bill2Open);
    setWindowTitle(QStringLiteral("  การวางบิล / เก็บเงิน"));

    m_from = new DatePicker;
    m_from->setObjectName(QStringLiteral("dueFrom"));
    m_to = new DatePicker;
    m_to->setObjectName(QStringLiteral("dueTo"));
    m_type = choice({QStringLiteral("ใบส่งของ"), QStringLiteral("ใบกำกับภาษี")}, "typeChoice");
    m_filter = choice({QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"), QStringLiteral("รอเรียกเก็บ")},
                      "filterChoice");
    m_process = button(QStringLiteral("ประมวลผล"), "processButton");

    auto* criteriaRow = new QHBoxLayout;
    criteriaRow->addWidget(new QLabel(QStringLiteral("ครบชำระวันที่")));
    criteriaRow->addWidget(m_from);
    criteriaRow->addWidget(new QLabel(QStringLiteral("ถึงวันที่")));
    criteriaRow->addWidget(m_to);
    criteriaRow->addSpacing(12);
    criteriaRow->addWidget(new QLabel(QStringLiteral(" ประเภท")));
    criteriaRow->addWidget(m_type);
    criteriaRow->addWidget(new QLabel(QStringLiteral(" กรองข้อมูลเฉพาะที่ ")));
    criteriaRow->addWidget(m_filter);
    criteriaRow->addWidget(m_process);
    criteriaRow->addStretch();

    // Three columns of the billing groups: billing number, customer and amount, matching what
    // fillGroupList() puts in columns 0 to 2.
    m_groupList = MakeListGrid(QStringLiteral("groupList"),
                               {QStringLiteral("เลขใบวางบิล"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("เป็นเงิน")},
                               this);
    // Five columns per job, in the order fillJobList() writes them: document number, date, due
    // date, total and the numeric state.
    m_jobList = MakeListGrid(QStringLiteral("jobList"),
                             {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("วันครบชำระ"),
                              QStringLiteral("รวมเงิน"), QStringLiteral("สถานะ")},
                             this);
    m_groupList->setColumnWidth(0, 100);
    m_groupList->setColumnWidth(1, 180);
    m_jobList->setColumnWidth(0, 110);
    m_jobList->setColumnWidth(1, 90);
    m_jobList->setColumnWidth(2, 90);
    m_jobList->setColumnWidth(3, 100);
    m_listTotal = totalBox("listTotal");
    m_groupTotal = totalBox("groupTotal");

    auto* groupSide = new QVBoxLayout;
    groupSide->addWidget(m_groupList, 1);
    auto* listTotalRow = new QHBoxLayout;
    listTotalRow->addStretch();
    listTotalRow->addWidget(new QLabel(QStringLiteral("ยอดรวมทั้งหมด")));
    listTotalRow->addWidget(m_listTotal);
    groupSide->addLayout(listTotalRow);

    auto* jobSide = new QVBoxLayout;
    jobSide->addWidget(m_jobList, 1);
    auto* groupTotalRow = new QHBoxLayout;
    groupTotalRow->addStretch();
    groupTotalRow->addWidget(new QLabel(QStringLiteral("รวมเงิน")));
    groupTotalRow->addWidget(m_groupTotal);
    jobSide->addLayout(groupTotalRow);

    // Recording the money received: the state of the whole group.
    m_panel = new QGroupBox(QStringLiteral("บันทึกการรับเงิน"));
    m_panel->setObjectName(QStringLiteral("receivedPanel"));
    m_status = new QGroupBox(QStringLiteral("สถานะเงิน"));
    m_status->setObjectName(QStringLiteral("statusChoice"));
    m_statusChoice = new QButtonGroup(this);
    auto* statusColumn = new QVBoxLayout(m_status);
    const QString statusCaptions[] = {QStringLiteral("&0 : ยังไม่ดำเนินการ"), QStringLiteral("&1 : ได้รับเงินแล้ว"),
                                      QStringLiteral("&2 : รอเรียกเก็บ")};
    // Each radio's id in m_statusChoice is its state number 0 to 2, so checkedId() in save() is
    // the state to store, and button(state) in edit() finds the radio for a job's state.
    for (int state = 0; state < 3; ++state) {
        auto* radio = new QRadioButton(statusCaptions[state]);
        radio->setObjectName(QStringLiteral("status%1").arg(state));
        m_statusChoice->addButton(radio, state);
        statusColumn->addWidget(radio);
    }
    m_edit = button(QStringLiteral("แก้ไข"), "editButton");
    m_save = button(QStringLiteral("บันทึก"), "saveButton");
    m_cancel = button(QStringLiteral("ยกเลิก"), "cancelButton");
    auto* panelRow = new QHBoxLayout(m_panel);
    panelRow->addWidget(m_status);
    panelRow->addStretch();
    auto* panelCommands = new QVBoxLayout;
    panelCommands->addWidget(m_edit);
    panelCommands->addWidget(m_save);
    panelCommands->addWidget(m_cancel);
    panelRow->addLayout(panelCommands);
    jobSide->addWidget(m_panel);

    auto* lists = new QHBoxLayout;
    lists->addLayout(groupSide, 5);
    lists->addLayout(jobSide, 6);

    m_note = button(QStringLiteral("ใบวางบิล"), "noteButton");
    m_receipt = button(QStringLiteral("ใบเสร็จ"), "receiptButton");
    m_report = button(QStringLiteral("รายงาน"), "reportButton");
    m_quit = button(QStringLiteral("เลิก"), "quitButton");
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {m_note, m_receipt, m_report})
        commands->addWidget(b);
    commands->addStretch();
    commands->addWidget(m_quit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(criteriaRow);
    layout->addLayout(lists, 1);
    layout->addLayout(commands);
    resize(980, 560);

    // Opening: this month, delivery notes, jobs not yet handled.
    const QDate today = Today();
    // Date texts carry the Buddhist-era year, the Gregorian year plus 543, so 2024 becomes 2567
    // before the month's first and last days are built.
    const int year = today.year() + 543;
    m_from->setDateText(MonthFirstDayText(today.month(), year));
    m_to->setDateText(MonthLastDayText(today.month(), year));
    setWindowTitle(TitleHead + typeText());
    keyflow::ChainEnter({m_from->box(), m_to->box(), m_type, m_filter, m_process});

    connect(m_process, &QPushButton::clicked, this, [this] { process(); });
    // Before the first activation m_active is false, so a type change only renames the window and
    // does not read the database.
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        if (m_active)
            process(true);
        else
            setWindowTitle(TitleHead + typeText());
    });
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] {
        if (m_active)
            process(true);
    });
    connect(m_from, &DatePicker::calendarClosed, this, &TP_Bill2::fromDatePicked);
    connect(m_from, &DatePicker::doubleClicked, this, &TP_Bill2::fromDatePicked);
    // Only the first argument, the new current row, is used; fillGroupList() blocks this signal
    // while it rebuilds the grid and calls showGroup() itself.
    connect(m_groupList, &QTableWidget::currentCellChanged, this, [this](int row) { showGroup(row); });
    connect(m_edit, &QPushButton::clicked, this, &TP_Bill2::edit);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cancel, &QPushButton::clicked, this, &TP_Bill2::cancel);
    connect(m_note, &QPushButton::clicked, this, [this] { print(QStringLiteral("billing-note")); });
    connect(m_receipt, &QPushButton::clicked, this, [this] { print(QStringLiteral("receipt")); });
    connect(m_report, &QPushButton::clicked, this, [this] { print(QStringLiteral("billing-report")); });
    connect(m_quit, &QPushButton::clicked, this, &ScreenWindow::closeScreen);
    // Starts outside editing with nothing listed, so only the criteria, the process button and
    // quit are usable.
    setEditing(false);
}

TP_Bill2::~TP_Bill2() = default;

void TP_Bill2::firstActivation() { m_active = true; }

QString TP_Bill2::typeText() const
{
    return m_type->currentIndex() == 1 ? QStringLiteral("ประเภทใบกำกับภาษี") : QStringLiteral("ประเภทใบส่งของ");
}

collection::Criteria TP_Bill2::criteria() const
{
    collection::Criteria c;
    c.from = m_from->dateText();
    c.to = m_to->dateText();
    // The type is sent as 1 for the first choice and 2 for the second, while the state filter
    // keeps its 0-based index, which matches the radio ids.
    c.type = QString::number(m_type->currentIndex() + 1);
    c.state = m_filter->currentIndex();
    return c;
}

void TP_Bill2::fromDatePicked()
{
    const QString from = m_from->dateText();
    if (IsThaiDate(from))
        m_to->setDateText(MonthLastDayText(from.mid(3, 2).toInt(), from.mid(6, 4).toInt()));
}

void TP_Bill2::process(bool byChoice)
{
    const QString title = TitleHead + typeText();
    // A run started by the process button gets two extra spaces before the busy text; one started
    // by a choice change does not.
    setWindowTitle(title + (byChoice ? QString() : QStringLiteral("  ")) + BusyTail);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const collection::Criteria c = criteria();
    // Saved groups belong to the previous listing, so they are dropped before any new read, even a
    // read that fails.
    m_savedGroups.clear();
    try {
        QList<collection::Job> listed = collection::ListJobs(connection(), c);
        // The criteria are kept only after a successful read, because showGroup() and save() read
        // the groups by the same criteria as the list.
        m_listedBy = c;
        // A single row with a blank billing key means nothing was found. It is cleared rather than
        // shown as a group, and the cursor and title are restored before the message box opens.
        if (listed.size() == 1 && listed.first().billingKey.trimmed().isEmpty()) {
            listed.clear();
            m_listed.clear();
            fillGroupList();
            QApplication::restoreOverrideCursor();
            setWindowTitle(title);
            Dialogs().info(NoBillingMessage);
            return;
        }
        m_listed = listed;
    } catch (const db::Error& e) {
        // On a failed read both lists are emptied and the grids refilled, so nothing from the
        // earlier listing stays on screen with its commands still enabled.
        m_listed.clear();
        fillGroupList();
        QApplication::restoreOverrideCursor();
        setWindowTitle(title);
        failures::Show(QStringLiteral("ไม่สามารถอ่านรายการวางบิลได้"), e);
        return;
    }
    fillGroupList();
    QApplication::restoreOverrideCursor();
    setWindowTitle(title);
}

void TP_Bill2::fillGroupList()
{
    // Without the blocker, each row added and the setCurrentCell() call would fire
    // currentCellChanged and run showGroup() with half-built data; it is called once at the end
    // instead.
    const QSignalBlocker block(m_groupList);
    m_groupList->clearContents();
    m_groupList->setRowCount(int(m_listed.size()));
    for (int i = 0; i < m_listed.size(); ++i) {
        const collection::Job& j = m_listed.at(i);
        m_groupList->setItem(i, 0, cell(j.billingKey));
        m_groupList->setItem(i, 1, cell(j.custName));
        m_groupList->setItem(i, 2, cell(money::FormatNumber(j.total, TotalMask), true));
    }
    m_listTotal->setText(money::FormatUnits(collection::TotalUnits(m_listed), TotalMask));
    if (!m_listed.isEmpty())
        m_groupList->setCurrentCell(0, 0);
    // An empty listing passes -1, which leaves the job list empty and disables the job commands.
    showGroup(m_listed.isEmpty() ? -1 : 0);
}

void TP_Bill2::showGroup(int row)
{
    // Cleared first, so an out-of-range row or a failed read shows an empty job list rather than
    // the previous group's jobs.
    m_group.clear();
    if (row >= 0 && row < m_listed.size()) {
        const QString key = m_listed.at(row).billingKey;
        // A group saved since the last listing shows its jobs as they were read back after saving,
        // not as a new read by the listing's criteria would give them.
        if (m_savedGroups.contains(key)) {
            m_group = m_savedGroups.value(key);
        } else {
            try {
                m_group = collection::GroupJobs(connection(), m_listedBy, key);
            } catch (const db::Error& e) {
                failures::Show(QStringLiteral("ไม่สามารถอ่านรายการของใบวางบิล %1 ได้").arg(key), e);
            }
        }
    }
    fillJobList();
}

void TP_Bill2::fillJobList()
{
    m_jobList->clearContents();
    m_jobList->setRowCount(int(m_group.size()));
    for (int i = 0; i < m_group.size(); ++i) {
        const collection::Job& j = m_group.at(i);
        m_jobList->setItem(i, 0, cell(j.servNo));
        m_jobList->setItem(i, 1, cell(j.servDate));
        m_jobList->setItem(i, 2, cell(j.dueDate));
        m_jobList->setItem(i, 3, cell(money::FormatNumber(j.total, TotalMask), true));
        // The state is shown as its number, the same 0 to 2 that the radio captions begin with.
        m_jobList->setItem(i, 4, cell(QString::number(j.state), true));
    }
    if (!m_group.isEmpty())
        m_jobList->setCurrentCell(0, 0);
    m_groupTotal->setText(money::FormatUnits(collection::TotalUnits(m_group), TotalMask));
    // Runs after every job-list change, because the note, receipt and edit commands depend on the
    // group having jobs.
    enableCommands();
}

void TP_Bill2::enableCommands()
{
    const bool normal = !m_editing;
    const bool hasGroups = !m_listed.isEmpty();
    const bool hasJobs = !m_group.isEmpty();
    // The note and the receipt are of the group's jobs: none without them.
    m_note->setEnabled(normal && hasJobs);
    m_receipt->setEnabled(normal && hasJobs);
    // The report covers the whole listing, so it needs only groups, not a current group with jobs.
    m_report->setEnabled(normal && hasGroups);
    m_edit->setEnabled(normal && hasJobs);
    m_save->setEnabled(m_editing);
    m_cancel->setEnabled(m_editing);
    m_status->setEnabled(m_editing);
    // While editing, the criteria, the group list and quit are locked, so the group being edited
    // cannot change or close under the unsaved choice.
    for (QWidget* w : std::initializer_list<QWidget*>{m_from, m_to, m_type, m_filter, m_process, m_groupList, m_quit})
        w->setEnabled(normal);
}

void TP_Bill2::setEditing(bool editing)
{
    m_editing = editing;
    enableCommands();
}

void TP_Bill2::edit()
{
    if (m_group.isEmpty())
        return;
    // With no current job row, the first job is used; qMin keeps the row within the group. The
    // radio is preset from that one job's state, even though the new state applies to every job in
    // the group.
    const int row = qMax(0, m_jobList->currentRow());
    // A state with no radio returns null, so nothing is preset and the earlier check stays.
    if (QAbstractButton* b = m_statusChoice->button(m_group.at(qMin(row, int(m_group.size()) - 1)).state))
        b->setChecked(true);
    setEditing(true);
    if (m_statusChoice->checkedButton())
        m_statusChoice->checkedButton()->setFocus();
}

bool TP_Bill2::save()
{
    // Outside editing there is nothing to save, so this reports success; the window base class
    // relies on that through saveUnsavedEdit().
    if (!m_editing)
        return true;
    const int newState = m_statusChoice->checkedId();
    // With no radio checked, saving fails and the screen stays in editing.
    if (newState < 0)
        return false;
    try {
        // SaveState gets the listing's state filter along with the new state and returns how many
        // jobs it changed, which the log line compares with the group size.
        const int changed = collection::SaveState(connection(), m_group, m_listedBy.state, newState);
        qCInfo(lcBenchkeep) << "billing state" << newState << "saved for" << changed << "of" << m_group.size() << "jobs";
    } catch (const db::Error& e) {
        // Nothing of the group changed; the clerk may try again.
        qCWarning(lcBenchkeep) << "billing state save failed:" << e.detail();
        // A lock error shows the plain save-failed text; any other error adds its details. Either
        // way the screen stays in editing with the choice intact.
        Dialogs().info(e.kind() == db::Error::Kind::Lock ? db::SaveFailedMessage
                                                          : failures::Message(db::SaveFailedMessage, e));
        return false;
    }
    setEditing(false);
    // The group keeps its jobs, as they are stored now, until the next listing.
    QStringList numbers;
    for (const collection::Job& j : m_group)
        numbers << j.servNo;
    const int row = m_groupList->currentRow();
    try {
        // The group's jobs are read again by their document numbers. If that read fails, m_group
        // keeps what it held before the save, and that is what gets cached.
        m_group = collection::ReadJobs(connection(), numbers);
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
    // The row is checked against m_listed, so an empty list or no current row caches nothing.
    if (row >= 0 && row < m_listed.size())
        m_savedGroups.insert(m_listed.at(row).billingKey, m_group);
    fillJobList();
    return true;
}

void TP_Bill2::cancel()
{
    // Only editing mode is left; the radios keep their checks until edit() sets them again.
    if (m_editing)
        setEditing(false);
}

void TP_Bill2::print(const QString& document)
{
    documents::BillingLists lists;
    lists.listed = m_listed;
    // The current row may be -1 when nothing is selected; the presenter receives it as it is.
    lists.current = m_groupList->currentRow();
    lists.group = m_group;
    documents::Request request;
    request.shown = lists;
    const QString problem = documents::Present(document, request);
    // An empty text from Present() means the document was handled; any other text is shown to the
    // clerk.
    if (!problem.isEmpty())
        Dialogs().info(problem);
}
