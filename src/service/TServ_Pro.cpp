/*
 * Runs one job screen window: service jobs or quotations, as the declaration says, with a header
 * form, a tab of job lines, an optional job sheet tab, a totals row and a tool bar of commands. A
 * JobCursor over the declaration's header table holds the job list and the current job number.
 * Every move ends in showCurrentJob, which refills the form, lines and sheet; refreshEditAllowed
 * then sets each command from the edit state, the cursor and the user level. Commands switch the
 * EditState between Normal, Add and Edit. saveJob hands the form's header to jobheader::SaveHeader
 * and reloads the list at the saved number, and cancelJob goes back to the remembered one.
 * firstActivation reads the settings and fixes the tax system whose head every list, search and
 * new number uses.
 */
#include "service/TServ_Pro.h"
#include "data/Rows.h"
#include "service/FirstNumberBox.h"
#include "service/JobLinesPanel.h"
#include "jobs/JobSheet.h"
#include "service/JobSheetPanel.h"
#include "common/CashDrawer.h"
#include "common/Log.h"
#include "common/Globals.h"
#include "common/NumberText.h"
#include "common/ThaiDate.h"
#include "common/UserSession.h"
#include "registers/Registers.h"
#include "common/Clock.h"
#include "ui/DateBox.h"
#include "ui/FormScreen.h"
#include "common/Dialogs.h"
#include "ui/KeyboardFlow.h"
#include "ui/LocateListDialog.h"

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolBar>

namespace {
// Captions double as keys into m_commands, so each command's caption has to be unique among the
// tool bar's commands, the declaration's print and parts captions included.
const QString Add = QStringLiteral("เ&พิ่ม");
const QString Edit = QStringLiteral("แ&ก้ไข");
const QString Delete = QStringLiteral("ล&บ");
const QString Assign = QStringLiteral("มอบหมายช่าง");
const QString Finished = QStringLiteral("ซ่อมเสร็จ");
const QString Appointment = QStringLiteral("นัด");
const QString Return = QStringLiteral("คืนสินค้า");
const QString Cancel = QStringLiteral("&ยกเลิก");
const QString Save = QStringLiteral("บัน&ทึก");
const QString Previous = QStringLiteral("<");
const QString Next = QStringLiteral(">");
const QString Refresh = QStringLiteral("Refresh");
const QString ReturnSlip = QStringLiteral("ใบคืน");
const QString Close = QStringLiteral("เ&ลิก");

// Indexes follow the order in which the constructor adds the tabs: the lines first, the job sheet
// second.
constexpr int LinesTab = 0;
constexpr int SheetTab = 1;

const QString ReadFailed = QStringLiteral("ขณะนี้ ไม่สามารถอ่านข้อมูลได้ กรุณาลองใหม่อีกครั้ง...");

// The first column of every row of `sql` (the screen's pick lists).
QStringList column(const db::Connection& c, const QString& sql)
{
    // A db::Error from db::Run propagates to the caller, which reports it through
    // reportReadFailure.
    QStringList values;
    QSqlQuery q = db::Run(c, sql);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// Logs why reading `what` failed and tells the user.
void reportReadFailure(const char* what, const db::Error& e)
{
    qCWarning(lcBenchkeep) << "reading" << what << "failed:" << e.detail();
    Dialogs().info(ReadFailed);
}
} // namespace

// The short constructor always builds the service job screen; the quotation screen is built by
// passing JobScreenDeclaration::Quotations().
TServ_Pro::TServ_Pro(JobScreenMode mode, QWidget* parent) : TServ_Pro(mode, JobScreenDeclaration::Jobs(), parent) {}

TServ_Pro::TServ_Pro(JobScreenMode mode, const JobScreenDeclaration& declaration, QWidget* parent)
    : ScreenWindow(declaration.className, parent), m_declaration(declaration), m_mode(mode),
      m_tables(declaration.tables), m_cursor(connection(), m_tables), m_toolbar(new QToolBar(this)),
      m_tabs(new QTabWidget(this)), m_form(new JobHeaderForm(declaration.form, this)),
      m_lines(new JobLinesPanel(connection(), declaration.lines, this))
{
    // Only table sets with a job sheet get the panel; otherwise m_sheet stays null and each later
    // use checks for that.
    if (m_tables.hasJobSheet())
        m_sheet = new JobSheetPanel(connection(), this);
    setOpenFlag(declaration.openFlag);
    // Commands are built before anything can call refreshEditAllowed, which looks them up by
    // caption.
    buildCommands();
    // A login or logout elsewhere changes what this screen allows at once.
    connect(&UserSession::instance(), &UserSession::levelChanged, this, [this] { refreshEditAllowed(); });
    m_tabs->addTab(m_lines, QStringLiteral(" รายการอะไหล่ "));
    if (m_sheet)
        m_tabs->addTab(m_sheet, QStringLiteral("ใบงาน"));

    auto* totals = new QHBoxLayout;
    m_sum = new QLabel(this);
    m_vat = new QLabel(this);
    m_vatCaption = new QLabel(QStringLiteral("ภาษี"), this);
    m_total = new QLabel(this);
    for (QLabel* l : {m_sum, m_vat, m_total}) {
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    m_sum->setObjectName(QStringLiteral("sum"));
    m_vat->setObjectName(QStringLiteral("vat"));
    m_total->setObjectName(QStringLiteral("amountDue"));
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("รวม"), this));
    totals->addWidget(m_sum);
    totals->addWidget(m_vatCaption);
    totals->addWidget(m_vat);
    // Only progress-following screens turn the amount-due caption into a button that opens the
    // cash drawer; quotations show a plain label.
    if (declaration.followsProgress) {
        // The amount due opens the cash drawer.
        auto* dueButton = new QPushButton(QStringLiteral("รวมเงิน"), this);
        dueButton->setObjectName(QStringLiteral("openDrawer"));
        dueButton->setFlat(true);
        connect(dueButton, &QPushButton::clicked, this, &TServ_Pro::openDrawer);
        totals->addWidget(dueButton);
    } else {
        totals->addWidget(new QLabel(QStringLiteral("รวมเงิน"), this));
    }
    totals->addWidget(m_total);

    formscreen::LayOutScrolling(this, m_toolbar, m_form, m_tabs, totals);
    resize(1000, 700);

    connect(m_form, &JobHeaderForm::custNoEntered, this, &TServ_Pro::onCustomerEntered);
    connect(m_form, &JobHeaderForm::itemEntered, this, &TServ_Pro::onItemEntered);
    connect(m_form, &JobHeaderForm::returnDateLeft, this, &TServ_Pro::onReturnDateLeft);
    // A change of terms recomputes the due date only while editing, and only once the return date
    // box holds a valid date.
    connect(m_form, &JobHeaderForm::termsChanged, this, [this] {
        if (m_state.isEditing() && IsThaiDate(m_form->recvDateBox()->dateText()))
            recomputeDueDate();
    });
    // On the quotation screen the search button finds quotations by item number; on the job screen
    // it searches documents.
    connect(m_form->documentSearchButton(), &QPushButton::clicked, this,
            IsQuotationMode(m_mode) ? &TServ_Pro::openItemNumberSearch : &TServ_Pro::openDocumentSearch);
    connect(m_form->soldItemButton(), &QPushButton::clicked, this, &TServ_Pro::openSoldItemSearch);
    connect(m_form->customerPickButton(), &QPushButton::clicked, this, [this] {
        // The picker calls back later; the QPointer drops the callback if the screen has been
        // destroyed by then.
        QPointer<TServ_Pro> self(this);
        registers::PickCustomer(this, [self](const QSqlRecord& customer) {
            if (self)
                self->takePickedCustomer(customer);
        });
    });
    connect(m_form->technicianRefreshButton(), &QPushButton::clicked, this, [this] {
        try {
            m_form->setTechnicians(column(connection(), QStringLiteral("Select mak_name from maker ")));
        } catch (const db::Error& e) {
            reportReadFailure("the technicians", e);
        }
    });
    connect(m_lines, &JobLinesPanel::totalsChanged, this, &TServ_Pro::showTotals);
    // The tool bar is disabled while a line entry is open, so no job command can run over a
    // half-typed line.
    connect(m_lines, &JobLinesPanel::entryOpened, this, [this](bool open) {
        m_toolbar->setEnabled(!open);
    });
    if (m_sheet)
        connect(m_sheet, &JobSheetPanel::printRequested, this, &TServ_Pro::printJobSheet);

    // Enter runs through the header to "บัน&ทึก"; each progress step ends
    // at it from the boxes the step opens.
    saveButton()->setFocusPolicy(Qt::StrongFocus);
    m_form->chainEnterTo(saveButton());
    for (QWidget* box : QList<QWidget*>{m_form->finiDateBox(), m_form->recvDateBox(), m_form->termsBox(),
                                        m_form->nextServBox(), m_form->technicianBox()})
        box->installEventFilter(this);
}

TServ_Pro::~TServ_Pro()
{
    // The boxes go after this part of the screen: the focused one leaving
    // (a date's "left the box" check) must not reach it.
    for (QObject* part : QList<QObject*>{m_form, m_lines, m_sheet})
        if (part)
            part->disconnect(this);
}

// The Save action's tool bar widget is needed as a focus target for the Enter chains.
QWidget* TServ_Pro::saveButton() const { return m_toolbar->widgetForAction(m_commands.value(Save)); }

bool TServ_Pro::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is swallowed only while editing and only when enterInStep handled it; otherwise the
    // window's own filtering runs.
    if (keyflow::IsEnter(event) && m_state.isEditing() && enterInStep(watched))
        return true;
    return ScreenWindow::eventFilter(watched, event);
}

// Enter in the last box a progress step opens: a valid date (or choice)
// moves on to "บัน&ทึก"; a wrong date is named and keeps the focus.
bool TServ_Pro::enterInStep(QObject* box)
{
    using E = JobHeaderForm::Editable;
    const E step = m_form->editable();
    // Example: Enter in the technician combo with its list open picks the entry and stays put; the
    // next Enter, with the list closed, moves on to save.
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->view()->isVisible())
        return false; // Enter picks from the open list first
    if (step == E::Finished && box == m_form->finiDateBox()) {
        if (IsThaiDate(m_form->finiDateBox()->dateText()))
            saveButton()->setFocus();
        else
            Dialogs().info(jobheader::DateWrong + QStringLiteral(" ช่อง \"วันซ่อมเสร็จ\""));
        return true;
    }
    // During a return the due date is recomputed from the new return date before the focus moves
    // to the terms box, so the terms step starts from a fresh due date.
    if (step == E::Return && box == m_form->recvDateBox()) {
        if (!IsThaiDate(m_form->recvDateBox()->dateText())) {
            Dialogs().info(jobheader::ReturnDateNeeded + QStringLiteral(" ช่อง \"วันคืนสินค้า\""));
            return true;
        }
        recomputeDueDate();
        m_form->termsBox()->setFocus();
        return true;
    }
    // Enter in the last box of the other steps just moves to save; any other box returns false so
    // the form's own Enter chain goes on.
    const bool lastOfStep = (step == E::Return && box == m_form->termsBox()) ||
                            (step == E::Appointment && box == m_form->nextServBox()) ||
                            (step == E::Technician && box == m_form->technicianBox());
    if (lastOfStep)
        saveButton()->setFocus();
    return lastOfStep;
}

bool TServ_Pro::hasUnsavedEdit() const { return formscreen::HasUnsavedEdit(m_state, *m_lines); }

bool TServ_Pro::saveUnsavedEdit()
{
    // The shared helper gets saveJob as the header saver, so an unsaved add or edit is saved
    // through the same checks as the Save command.
    return formscreen::SaveUnsavedEdit(m_state, *m_lines, [this] { saveJob(); });
}

void TServ_Pro::discardUnsavedEdit()
{
    formscreen::DiscardUnsavedEdit(m_state, *m_lines, [this] { cancelJob(); });
}

void TServ_Pro::buildCommands()
{
    // The helper wraps a member slot; Refresh, the parts list and Close pass their own lambdas
    // instead.
    auto add = [this](const QString& caption, void (TServ_Pro::*slot)()) {
        return formscreen::AddCommand(m_toolbar, m_commands, caption, this, [this, slot] { (this->*slot)(); });
    };
    add(Add, &TServ_Pro::addJob);
    add(Edit, &TServ_Pro::editJob);
    add(Delete, &TServ_Pro::deleteJob);
    m_toolbar->addSeparator();
    add(Assign, &TServ_Pro::assignTechnician);
    add(Finished, &TServ_Pro::markFinished);
    add(Appointment, &TServ_Pro::setAppointment);
    add(Return, &TServ_Pro::returnItem);
    m_toolbar->addSeparator();
    add(Cancel, &TServ_Pro::cancelJob);
    add(Save, &TServ_Pro::saveJob);
    m_toolbar->addSeparator();
    add(Previous, &TServ_Pro::showPrevious);
    add(Next, &TServ_Pro::showNext);
    // Refresh stays on the current job when it is still in the reloaded list, otherwise it moves
    // to the last one.
    formscreen::AddCommand(m_toolbar, m_commands, Refresh, this, [this] { reloadList(m_cursor.current()); });
    m_toolbar->addSeparator();
    add(m_declaration.printCaption, &TServ_Pro::printIntakeReceipt);
    add(ReturnSlip, &TServ_Pro::printReturnSlip);
    if (!m_declaration.partsListCaption.isEmpty()) {
        // Always offered, while adding or editing too.
        formscreen::AddCommand(m_toolbar, m_commands, m_declaration.partsListCaption, m_lines,
                               [lines = m_lines] { lines->printList(); });
    }
    formscreen::AddCommand(m_toolbar, m_commands, Close, this, [this] { closeScreen(); });

    // The two groups go to m_state, which switches them as the mode changes between browsing and
    // editing.
    QList<QObject*> normal;
    for (const QString& c : {Add, Edit, Delete, Assign, Finished, Appointment, Return, Previous, Next, Refresh,
                             m_declaration.printCaption, ReturnSlip, Close})
        normal << m_commands.value(c);
    m_state.addNormalCommands(normal);
    m_state.addEditingCommands({m_commands.value(Cancel), m_commands.value(Save)});
    // Quotations hide the progress commands; refreshEditAllowed still sets their allowed state,
    // but they stay off the visible tool bar.
    if (!m_declaration.followsProgress)
        for (const QString& c : {Assign, Finished, Appointment, Return, ReturnSlip})
            m_commands.value(c)->setVisible(false);
}

void TServ_Pro::firstActivation()
{
    // A settings problem is shown, but the screen goes on with whatever m_settings holds.
    const QString problem = LoadJobSettings(connection(), m_settings);
    if (!problem.isEmpty())
        Dialogs().info(problem);
    // The tax system, prefixes and VAT form stay as read now; printing
    // reloads only the layout and title settings.
    m_tax = m_settings.taxSystem();
    // Example: F_PER1 "0" gives mode 7 and a flat-rate tax system with digit '1', so the head is
    // QUOT1. Any other value gives mode 8 with VAT and head QUOT2.
    if (!m_declaration.fixedPrefix.isEmpty()) {
        // A quotation screen shows the series of the tax system: mode 7
        // flat-rate (QUOT1), mode 8 VAT (QUOT2).
        m_mode = QuotationModeOf(m_settings.fPer1);
        const bool vat = m_mode == JobScreenMode::VatQuotation;
        m_tax = TaxSystem{vat, m_declaration.fixedPrefix, vat ? QLatin1Char('2') : QLatin1Char('1')};
    }
    m_form->applyCategoryCaptions(m_settings.category);
    // The discount box is shown only for flat-rate, and the VAT amount and its caption only for
    // VAT.
    m_form->setDiscountVisible(!m_tax.vat);
    m_vat->setVisible(m_tax.vat);
    m_vatCaption->setVisible(m_tax.vat);
    loadLists();
    m_form->setPicture(DataFolder + QStringLiteral("service.jpg"));
    // Only the first column, of_no, is kept; it goes into every save's context.
    m_ofNo = db::Value(connection(), QStringLiteral("Select of_no , of_name, of_add1 from shopsys")).toString();
    if (!m_declaration.windowTitle.isEmpty())
        setWindowTitle(m_declaration.windowTitle);
    else
        setWindowTitle(m_tax.vat ? QStringLiteral("  รับงาน / ส่งงาน (ภาษีมูลค่าเพิ่ม)")
                                 : QStringLiteral("  รับงาน / ส่งงาน (ระบบภาษีเหมาจ่าย)"));

    // Only modes 1 to 3 relabel the key box and choose which box keys the list; the quotation
    // modes keep the form's own key.
    if (m_mode == JobScreenMode::ByItem) {
        m_form->keyLabel()->setText(QStringLiteral("ทะเบียน"));
        m_form->setKeyBox(m_form->itemBox());
    } else if (m_mode == JobScreenMode::ByCustomer) {
        m_form->keyLabel()->setText(QStringLiteral("ลูกค้า"));
        m_form->setKeyBox(m_form->custNoBox());
    } else if (m_mode == JobScreenMode::ByDocument) {
        m_form->keyLabel()->setText(QStringLiteral("ใบสำคัญ"));
        m_form->setKeyBox(m_form->jobNoBox());
    }
    setBrowsing();
    // Screens that list by number load their list now; the others wait for a key to be entered and
    // only set the command states.
    if (listsByNumber())
        reloadList();
    else
        refreshEditAllowed();
    if (m_mode == JobScreenMode::ByItem)
        m_form->itemBox()->setFocus();
    else if (m_mode == JobScreenMode::ByCustomer)
        m_form->custNoBox()->setFocus();
    else if (IsQuotationMode(m_mode))
        m_form->servDateBox()->setFocus();
}

void TServ_Pro::loadLists()
{
    try {
        m_form->setBrands(column(connection(), QStringLiteral("Select brand from brand order by brand")));
        m_form->setTechnicians(column(connection(), QStringLiteral("Select mak_name from maker ")));
        if (m_sheet)
            m_sheet->setWorkNames(
                column(connection(), QStringLiteral(" select job_name from job_table order by job_auto ")));
    } catch (const db::Error& e) {
        reportReadFailure("the brand, technician and work lists", e);
    }
}

void TServ_Pro::reloadList(const QString& showJob)
{
    // Example: by item with "AB12" typed, the list holds that item's jobs under the current head;
    // with the box empty, no filter is applied. Other modes list every job of the head.
    if (m_mode == JobScreenMode::ByItem) {
        const QString item = m_form->itemBox()->text();
        m_cursor.setList(m_tax.head(), item.isEmpty() ? JobCursor::Filter::None : JobCursor::Filter::Item, item);
    } else if (m_mode == JobScreenMode::ByCustomer) {
        const QString code = m_form->custNoBox()->text().trimmed();
        m_cursor.setList(m_tax.head(), code.isEmpty() ? JobCursor::Filter::None : JobCursor::Filter::Customer, code);
    } else {
        m_cursor.setList(m_tax.head(), JobCursor::Filter::Everything);
    }
    try {
        // With no job asked for, or one not in the list, the cursor goes to the last job. After a
        // read error the current record is shown anyway, which may be empty.
        if (showJob.isEmpty() || !m_cursor.moveTo(showJob))
            m_cursor.last();
    } catch (const db::Error& e) {
        reportReadFailure("the list of jobs", e);
    }
    showCurrentJob();
}

void TServ_Pro::showCurrentJob()
{
    const QSqlRecord job = m_cursor.record();
    // The same totals rule is used with or without a job, so an empty lines panel still totals the
    // way the tax system does.
    const joblines::TotalsRule rule{m_tax.vat, m_settings.typeVat};
    if (job.isEmpty()) {
        // An empty list leaves the key text as typed.
        m_lines->setJob(QString(), rule);
        if (m_sheet)
            m_sheet->setJob(QString());
        refreshEditAllowed();
        return;
    }
    // The customer row is read again on each show, so the form has the register's current name and
    // address rather than a copy kept with the job.
    const QSqlRecord customer =
        db::Record(connection(), QStringLiteral(" select * from customer where cust_no = :pcust_no"),
                   {{QStringLiteral(":pcust_no"), job.value(QStringLiteral("CUST_NO"))}});
    m_form->showJob(job, customer);
    // The header's stored DISCOUNT goes to the lines panel, which uses it in its totals.
    m_lines->setJob(m_cursor.current(), rule, job.value(QStringLiteral("DISCOUNT")).toDouble());
    if (m_sheet)
        m_sheet->setJob(m_cursor.current());
    refreshEditAllowed();
}

void TServ_Pro::showTotals(const JobTotalsResult& totals)
{
    m_sum->setText(MoneyText(totals.sum));
    m_vat->setText(MoneyText(totals.vat));
    m_total->setText(MoneyText(totals.total));
}

void TServ_Pro::refreshEditAllowed()
{
    // Follows the level of whoever is logged in now: nobody (0) only looks,
    // levels 4 and 5 take in and follow jobs, 1 to 3 also change and delete.
    const bool hasJob = !m_cursor.current().isEmpty();
    // Example with a job shown: at level 0 only printing and the < and > moves stay allowed; at
    // level 4, add, save and the progress steps are allowed as well, but edit and delete are not.
    const bool loggedIn = UserLevel >= 1;
    const bool mayEdit = LevelMayEdit(UserLevel);
    m_state.setAllowed(m_commands.value(Add), loggedIn);
    // An add or edit left open at logout waits for the next login (or Cancel).
    m_state.setAllowed(m_commands.value(Save), loggedIn);
    m_state.setAllowed(m_commands.value(Edit), hasJob && mayEdit);
    m_state.setAllowed(m_commands.value(Delete), hasJob && mayEdit);
    // Delete is hidden outright for levels that may not edit, while Edit stays visible but
    // disabled.
    m_commands.value(Delete)->setVisible(mayEdit);
    for (const QString& c : {Assign, Finished, Appointment, Return})
        m_state.setAllowed(m_commands.value(c), hasJob && loggedIn);
    for (const QString& c : {m_declaration.printCaption, ReturnSlip, Previous, Next})
        m_state.setAllowed(m_commands.value(c), hasJob);
    // Line and job sheet commands are off while the header is being added or edited, when no job
    // is shown and when nobody is logged in.
    m_lines->setCommandsAllowed(!m_state.isEditing() && hasJob && loggedIn);
    if (m_sheet)
        m_sheet->setCommandsAllowed(!m_state.isEditing() && hasJob && loggedIn);
}

void TServ_Pro::setBrowsing()
{
    m_state.setMode(EditState::Mode::Normal);
    m_form->setEditable(JobHeaderForm::Editable::None);
    m_tabs->setEnabled(true);
    refreshEditAllowed();
}

void TServ_Pro::beginEditing(JobHeaderForm::Editable what, int tab)
{
    // A change starts from the job as stored, never from boxes filled while
    // browsing (a customer looked up or picked for the next new job).
    showCurrentJob();
    // The job remembered here is where cancel returns to and which job number the save updates.
    m_remembered = m_cursor.current();
    m_state.setMode(EditState::Mode::Edit);
    m_form->setEditable(what);
    m_tabs->setCurrentIndex(tab);
    refreshEditAllowed();
}

void TServ_Pro::addJob()
{
    // The keyed modes need their key before a job can be added, since the new job belongs to that
    // item or customer.
    if (m_mode == JobScreenMode::ByItem && m_form->itemBox()->text().trimmed().isEmpty()) {
        Dialogs().info(QStringLiteral("เลขทะเบียนไม่ถูกต้อง..."));
        return;
    }
    if (m_mode == JobScreenMode::ByCustomer && m_form->custNoBox()->text().trimmed().isEmpty()) {
        Dialogs().info(QStringLiteral("รหัสลูกค้าไม่ถูกต้อง..."));
        return;
    }
    m_remembered = m_cursor.current();
    // When the list is not by number, the form keeps its values for the new job, and the kept
    // customer's terms are read again from the register.
    const bool keep = !listsByNumber();
    m_form->clearForNewJob(keep, keep);
    if (keep)
        showKeptCustomersTerms();
    m_lines->setJob(QString(), {m_tax.vat, m_settings.typeVat});
    if (m_sheet)
        m_sheet->setJob(QString());
    m_lines->resetDiscounts();
    m_state.setMode(EditState::Mode::Add);
    m_form->setEditable(JobHeaderForm::Editable::Header);
    m_tabs->setCurrentIndex(LinesTab);
    // Tabs stay disabled while adding, since lines and work items need a saved job number.
    m_tabs->setEnabled(false);
    refreshEditAllowed();
    // The number box shows a placeholder; the real number comes from SaveHeader, which gets an
    // empty job number for an add.
    m_form->jobNoBox()->setText(QStringLiteral("TempX000000"));
    const QString today = ThaiDateText(Today());
    m_form->servDateBox()->setDateText(today);
    if (m_declaration.followsProgress)
        m_form->evalDateBox()->setDateText(today); // the collection date, which only jobs have
    if (m_mode == JobScreenMode::ByCustomer)
        m_form->itemBox()->setFocus();
    else if (listsByNumber())
        m_form->custNoBox()->setFocus();
    else
        m_form->otherNumberBox()->setFocus();
}

void TServ_Pro::editJob()
{
    if (m_cursor.current().isEmpty() || !LevelMayEdit(UserLevel))
        return;
    // Editing the header keeps whichever tab is open.
    beginEditing(JobHeaderForm::Editable::Header, m_tabs->currentIndex());
}

void TServ_Pro::saveJob()
{
    if (!m_state.isEditing())
        return;
    // The first wrong box is named and focused, and nothing is saved.
    if (const JobHeaderForm::BoxProblem wrong = m_form->wrongBox(); wrong.box) {
        Dialogs().info(wrong.message);
        wrong.box->setFocus();
        return;
    }
    jobheader::SaveContext ctx;
    ctx.tax = m_tax;
    ctx.typeVat = m_settings.typeVat;
    ctx.ofNo = m_ofNo;
    ctx.lastDiscountPercent = m_lines->lastDiscountPercent();
    const bool adding = m_state.mode() == EditState::Mode::Add;
    const jobheader::Header header = m_form->header();
    const jobheader::Outcome out =
        jobheader::SaveHeader(connection(), m_tables, adding ? QString() : m_remembered, header, ctx, AskFirstNumberInBox);
    for (const QString& message : out.messages)
        Dialogs().info(message);
    // The extra message shows only when the declaration has one and numbering failed.
    if (!m_declaration.afterNumberingFailed.isEmpty() && out.messages.contains(numbering::NumberingFailed))
        Dialogs().info(m_declaration.afterNumberingFailed);
    if (out.outcomeUnknown) {
        // Whether the save reached the server is unknown: show what is stored.
        setBrowsing();
        reloadList(adding ? QString() : m_remembered);
        return;
    }
    if (!out.saved)
        return; // the typed values stay for another try
    // Line saves write back the SDISC this save wrote.
    m_lines->setHeaderSdisc(ctx.lastDiscountPercent);
    // The box takes the customer number the save used before the reload, so a customer-keyed list
    // filters by it.
    m_form->custNoBox()->setText(out.custNo);
    setBrowsing();
    // After an add the screen shows the job just saved.
    reloadList(out.jobNo);
}

void TServ_Pro::cancelJob()
{
    // After a cancelled add this returns to the job shown before Add was pressed.
    setBrowsing();
    reloadList(m_remembered);
}

void TServ_Pro::deleteJob()
{
    const QString job = m_cursor.current();
    if (job.isEmpty() || !LevelMayEdit(UserLevel))
        return;
    // A job that still has lines is refused before any question is asked.
    if (jobsheet::HasJobLines(connection(), m_tables, job)) {
        Dialogs().info(jobsheet::HasLines);
        return;
    }
    if (!Dialogs().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?"))) {
        Dialogs().info(QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."));
        return;
    }
    const QString problem = jobsheet::DeleteJob(connection(), m_tables, job);
    if (!problem.isEmpty()) {
        Dialogs().info(problem);
        return;
    }
    Dialogs().info(QStringLiteral("ข้อมูลถูกลบแล้ว  ..."));
    // After a delete the list is reset to every job of the head whatever the mode; quotations go
    // to the first, jobs to the last.
    m_cursor.setList(m_tax.head(), JobCursor::Filter::Everything);
    if (IsQuotationMode(m_mode))
        m_cursor.first();
    else
        m_cursor.last();
    showCurrentJob();
}

void TServ_Pro::assignTechnician()
{
    if (m_cursor.current().isEmpty())
        return;
    // Assigning a technician opens the job sheet tab, so the work to be done is in view.
    beginEditing(JobHeaderForm::Editable::Technician, SheetTab);
    m_form->technicianBox()->setFocus();
}

void TServ_Pro::markFinished()
{
    if (m_cursor.current().isEmpty())
        return;
    beginEditing(JobHeaderForm::Editable::Finished, LinesTab);
    m_form->setProcess(1);
    m_form->finiDateBox()->setFocus();
}

void TServ_Pro::setAppointment()
{
    if (m_cursor.current().isEmpty())
        return;
    beginEditing(JobHeaderForm::Editable::Appointment, LinesTab);
    m_form->nextDateBox()->setFocus();
}

void TServ_Pro::returnItem()
{
    if (m_cursor.current().isEmpty())
        return;
    beginEditing(JobHeaderForm::Editable::Return, LinesTab);
    m_form->setProcess(2);
    m_form->recvDateBox()->setFocus();
}

void TServ_Pro::onReturnDateLeft()
{
    // Leaving the return date box is checked only while editing and only when the box is writable.
    if (!m_state.isEditing() || m_form->recvDateBox()->isReadOnly())
        return;
    if (IsThaiDate(m_form->recvDateBox()->dateText()))
        recomputeDueDate();
    else
        Dialogs().info(jobheader::ReturnDateNeeded);
}

void TServ_Pro::recomputeDueDate()
{
    // DueDateText returns an empty text when it cannot work out a date, and the due box then keeps
    // its value.
    const QString due = DueDateText(m_form->recvDateBox()->dateText(), m_form->termsBox()->currentText());
    if (!due.isEmpty())
        m_form->dueDateBox()->setDateText(due);
}

void TServ_Pro::onCustomerEntered()
{
    const QString code = m_form->custNoBox()->text().trimmed();
    // While browsing, an empty code opens the search, a customer-keyed screen lists that
    // customer's jobs, and the other screens look the customer up and go on to the item.
    if (!m_state.isEditing()) {
        if (code.isEmpty()) {
            openCustomerSearch();
            return;
        }
        if (m_mode == JobScreenMode::ByCustomer)
            listByCustomer(code);
        else if (lookUpCustomer(code))
            m_form->itemBox()->setFocus();
        return;
    }
    // While adding or editing Enter only looks up and fills; it never
    // reloads the list over the values being typed.
    if (code.isEmpty() && m_mode != JobScreenMode::ByDocument) { // (a quotation's too)
        openCustomerSearch();
        return;
    }
    // A customer of the register goes on to the item; a new one (no code,
    // or a code not yet in the register) to the name.
    if (!code.isEmpty() && lookUpCustomer(code))
        m_form->itemBox()->setFocus();
    else
        m_form->custNameBox()->setFocus();
}

// False when the code is not in the register; on a hit the form shows the customer and the terms
// from CUST_CRE.
bool TServ_Pro::lookUpCustomer(const QString& code)
{
    QSqlQuery q = db::Run(connection(), QStringLiteral(" select * from customer  where cust_no = :pcust_no"),
                          {{QStringLiteral(":pcust_no"), code}});
    if (!q.next())
        return false;
    const QSqlRecord customer = q.record();
    m_form->showCustomer(customer);
    m_form->showTerms(customer.value(QStringLiteral("CUST_CRE")).toString());
    return true;
}

void TServ_Pro::showKeptCustomersTerms()
{
    // The customer kept on the screen is the one chosen for the new job: a
    // credit customer's job must not be saved with no terms (or as cash).
    const QString code = m_form->custNoBox()->text().trimmed();
    // Nothing is read when no customer is kept.
    if (code.isEmpty())
        return;
    try {
        QSqlQuery q = db::Run(connection(), QStringLiteral("select CUST_CRE from customer where CUST_NO = :code"),
                              {{QStringLiteral(":code"), code}});
        if (q.next())
            m_form->showTerms(q.value(0).toString());
    } catch (const db::Error& e) {
        reportReadFailure("the kept customer's terms", e);
    }
}

void TServ_Pro::takePickedCustomer(const QSqlRecord& picked)
{
    const QString code = picked.value(QStringLiteral("CUST_NO")).toString();
    if (!m_state.isEditing() && m_mode == JobScreenMode::ByCustomer) {
        // The customer is this screen's key: list their jobs.
        listByCustomer(code);
        m_form->itemBox()->setFocus();
        return;
    }
    // The whole register row, whatever columns the register hands back.
    try {
        // The register row is preferred; the picked record fills the form only when the register
        // has no row for its code.
        if (!lookUpCustomer(code)) {
            m_form->showCustomer(picked);
            m_form->showTerms(picked.value(QStringLiteral("CUST_CRE")).toString());
        }
    } catch (const db::Error& e) {
        reportReadFailure("the picked customer", e);
        return;
    }
    m_form->itemBox()->setFocus();
}

void TServ_Pro::listByCustomer(const QString& code)
{
    m_form->custNoBox()->setText(code);
    reloadList();
    // An empty list still shows the customer's details from the register.
    if (m_cursor.current().isEmpty())
        lookUpCustomer(code);
}

void TServ_Pro::listByItem(const QString& item)
{
    m_form->itemBox()->setText(item);
    reloadList();
}

void TServ_Pro::onItemEntered()
{
    const QString item = m_form->itemBox()->text();
    if (item.trimmed().isEmpty()) {
        openItemSearch();
        return;
    }
    // While browsing in any mode but by item, an entered item number does nothing.
    if (!m_state.isEditing() && m_mode == JobScreenMode::ByItem) {
        listByItem(item);
    } else if (m_state.isEditing()) {
        copyItemFrom(item);
        m_form->kindBox()->setFocus();
    }
}

void TServ_Pro::copyItemFrom(const QString& item)
{
    // The newest job with that item, by highest SERV_NO, supplies the item details copied into the
    // form.
    QSqlQuery q = db::Run(connection(),
                          QStringLiteral("select * from %1 where SER_NO1 = :n order by SERV_NO desc limit 1")
                              .arg(m_tables.header()),
                          {{QStringLiteral(":n"), item}});
    if (q.next())
        m_form->copyItem(q.record());
}

void TServ_Pro::openCustomerSearch()
{
    // The list holds the distinct customers of this header table's jobs, not the whole customer
    // register.
    LocateListDialog page(connection(), QStringLiteral("ค้นหาลูกค้า"),
                          QStringLiteral(" select distinct(cust_no), cust_name from %1 ").arg(m_tables.header()), {},
                          {{QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า")},
                           {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า")}},
                          {{QStringLiteral("1. รหัส"), QStringLiteral("cust_no"), QStringLiteral("CUST_NO"),
                            QStringLiteral("ค้นหารหัสลูกค้า")},
                           {QStringLiteral("2. ชื่อ"), QStringLiteral("cust_name"), QStringLiteral("CUST_NAME"),
                            QStringLiteral("ค้นหาชื่อลูกค้า")}},
                          QStringLiteral("  ค้นหาโดย  "), this);
    if (page.exec() != QDialog::Accepted)
        return;
    const QString code = page.chosen().value(QStringLiteral("CUST_NO")).toString();
    m_form->custNoBox()->setText(code);
    // The chosen code then goes through the same path as a code typed and entered.
    onCustomerEntered();
}

void TServ_Pro::openItemSearch()
{
    QString sql = QStringLiteral(" select distinct(ser_no1) from %1 ").arg(m_tables.header());
    QVariantMap params;
    // A customer-keyed screen offers only that customer's item numbers.
    if (m_mode == JobScreenMode::ByCustomer) {
        sql += QStringLiteral(" where cust_no = :pcust_no ");
        params.insert(QStringLiteral(":pcust_no"), m_form->custNoBox()->text().trimmed());
    }
    LocateListDialog page(connection(), QStringLiteral("ค้นหาหมายเลข"), sql, params,
                          {{QStringLiteral("SER_NO1"), QStringLiteral("หมายเลข")}},
                          {{QString(), QStringLiteral("ser_no1"), QStringLiteral("SER_NO1"), QStringLiteral("ค้นหา")}},
                          QString(), this);
    if (page.exec() != QDialog::Accepted)
        return;
    const QString item = page.chosen().value(QStringLiteral("SER_NO1")).toString();
    m_form->itemBox()->setText(item);
    // While browsing by item the chosen number lists its jobs; otherwise its details are copied
    // into the form.
    if (!m_state.isEditing() && m_mode == JobScreenMode::ByItem)
        listByItem(item);
    else
        copyItemFrom(item);
}

void TServ_Pro::openDocumentSearch()
{
    if (m_state.isEditing())
        return;
    // Only the head's first number is a bound the number index seeks to;
    // the last is a filter ("+"). In number order the index then starts at
    // the head; in customer or date order SQLite streams from the index of
    // that order, where a two-sided number range would make it sort every
    // job of the head before the first row shows.
    const QString sql = QStringLiteral(" select distinct(cust_no), cust_name, serv_no , serv_date from %1 "
                                       " where serv_no >= :low and +serv_no <= :high ")
                            .arg(m_tables.header());
    // Example: a head of P1 bounds the numbers from P1000000 to P1999999.
    const QVariantMap params = {{QStringLiteral(":low"), m_tax.head() + QStringLiteral("000000")},
                                {QStringLiteral(":high"), m_tax.head() + QStringLiteral("999999")}};
    QList<LocateListDialog::SortChoice> sorts;
    if (m_mode == JobScreenMode::ByDocument) {
        // Dates sort by year, month and day, not as text.
        sorts = {{QStringLiteral("ใบสำคัญ"), QStringLiteral("serv_no"), QStringLiteral("SERV_NO"),
                  QStringLiteral("ค้นหาเลขใบสำคัญ")},
                 {QStringLiteral("วันที่"), YmdSql(QStringLiteral("serv_date")) + QStringLiteral(", serv_no"),
                  QStringLiteral("SERV_DATE"), QStringLiteral("ค้นหาวันที่ใบสำคัญ"), YmdSql(QStringLiteral("serv_date")),
                  YmdSeekFrom},
                 {QStringLiteral("ลูกค้า"), QStringLiteral("cust_no, serv_no"), QStringLiteral("CUST_NAME"),
                  QStringLiteral("ค้นหาชื่อลูกค้า")}};
    } else if (m_mode == JobScreenMode::ByCustomer) {
        sorts = {{QString(), QStringLiteral("cust_no, serv_no"), QStringLiteral("CUST_NO"),
                  QStringLiteral("ค้นหารหัสลูกค้า")}};
    } else {
        sorts = {{QString(), QStringLiteral("serv_no"), QStringLiteral("SERV_NO"), QStringLiteral("ค้นหาเลขใบสำคัญ")}};
    }
    LocateListDialog page(connection(), QStringLiteral("ค้นหาใบสำคัญ"), sql, params,
                          {{QStringLiteral("CUST_NO"), QStringLiteral("รหัสลูกค้า")},
                           {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า")},
                           {QStringLiteral("SERV_NO"), QStringLiteral("เลขที่")},
                           {QStringLiteral("SERV_DATE"), QStringLiteral("วันที่")}},
                          sorts, QStringLiteral("  เรียงลำดับโดย  "), this);
    if (page.exec() != QDialog::Accepted)
        return;
    const QSqlRecord row = page.chosen();
    // By document, the list is reset to the whole head and moved to the chosen number; by
    // customer, that customer's jobs are listed; otherwise the list reloads and shows the chosen
    // number when it is in it, else the last.
    if (m_mode == JobScreenMode::ByDocument) {
        m_cursor.setList(m_tax.head(), JobCursor::Filter::Everything);
        if (m_cursor.moveTo(row.value(QStringLiteral("SERV_NO")).toString()))
            showCurrentJob();
    } else if (m_mode == JobScreenMode::ByCustomer) {
        listByCustomer(row.value(QStringLiteral("CUST_NO")).toString());
    } else {
        reloadList(row.value(QStringLiteral("SERV_NO")).toString());
    }
}

// The quotation screen's search by item number: the quotations of the
// series in number order; typing moves to the first whose item number
// begins with the text, and the one taken is shown.
void TServ_Pro::openItemNumberSearch()
{
    if (m_state.isEditing())
        return;
    const QString caption = QStringLiteral("หมายเลข / เลขทะเบียน / SN:");
    const QString sql = QStringLiteral(" select ser_no1, serv_no, cust_name, serv_date from %1 "
                                       " where serv_no between :low and :high ")
                            .arg(m_tables.header());
    // The same six-digit bounds as the document search keep the list to the current series.
    const QVariantMap params = {{QStringLiteral(":low"), m_tax.head() + QStringLiteral("000000")},
                                {QStringLiteral(":high"), m_tax.head() + QStringLiteral("999999")}};
    LocateListDialog page(connection(), caption, sql, params,
                          {{QStringLiteral("SER_NO1"), QStringLiteral("หมายเลข")},
                           {QStringLiteral("SERV_NO"), QStringLiteral("เลขที่")},
                           {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า")},
                           {QStringLiteral("SERV_DATE"), QStringLiteral("วันที่")}},
                          {{QString(), QStringLiteral("serv_no"), QStringLiteral("SER_NO1"), caption}}, QString(), this);
    if (page.exec() != QDialog::Accepted)
        return;
    // The cursor moves only within the current list; when the number is not in it, the screen
    // stays where it was.
    if (m_cursor.moveTo(page.chosen().value(QStringLiteral("SERV_NO")).toString()))
        showCurrentJob();
}

void TServ_Pro::openSoldItemSearch()
{
    // The search only fills the form, so it is offered only while adding or editing.
    if (!m_state.isEditing())
        return;
    LocateListDialog page(
        connection(), QStringLiteral("ค้นหาสินค้าที่ขาย"),
        QStringLiteral(" select inv_no, pro_name, pro_brand, pro_model , pro_btu, attrib from invoice1 "
                       " where stk_POST = 1 "),
        {},
        {{QStringLiteral("INV_NO"), QStringLiteral("เลขที่")}, {QStringLiteral("PRO_NAME"), QStringLiteral("สินค้า")},
         {QStringLiteral("PRO_BRAND"), QStringLiteral("ยี่ห้อ")}, {QStringLiteral("PRO_MODEL"), QStringLiteral("รุ่น")},
         {QStringLiteral("PRO_BTU"), QStringLiteral("BTU")}, {QStringLiteral("ATTRIB"), QStringLiteral("SN")}},
        {{QStringLiteral("เลขที่"), QStringLiteral("inv_no"), QStringLiteral("INV_NO"), QStringLiteral("ค้นหาเลขที่")},
         {QStringLiteral("สินค้า"), QStringLiteral("inv_no"), QStringLiteral("PRO_NAME"), QStringLiteral("ค้นหาชื่อสินค้า")},
         {QStringLiteral("SN"), QStringLiteral("inv_no"), QStringLiteral("ATTRIB"), QStringLiteral("ค้นหา SN")}},
        QStringLiteral("  ค้นหาโดย  "), this);
    if (page.exec() != QDialog::Accepted)
        return;
    const QSqlRecord line = page.chosen();
    // The sold line carries only its invoice number; the customer comes from that invoice's
    // header.
    const QString custNo = db::Value(connection(), QStringLiteral(" select cust_no from invoice  where inv_No = :minv_no"),
                                     {{QStringLiteral(":minv_no"), line.value(QStringLiteral("INV_NO"))}})
                               .toString();
    m_form->copySoldItem(line, custNo);
}

void TServ_Pro::showNext()
{
    // At either end of the list the cursor does not move and the shown job stays.
    if (m_cursor.next())
        showCurrentJob();
}

void TServ_Pro::showPrevious()
{
    if (m_cursor.previous())
        showCurrentJob();
}

void TServ_Pro::openDocument(JobDocument document)
{
    // Listeners hear of the document before it opens, with the same job number.
    emit documentOpened(document, m_cursor.current());
    OpenJobDocument(document, m_cursor.current());
}

void TServ_Pro::printIntakeReceipt()
{
    if (m_cursor.current().isEmpty())
        return;
    // Layout and title settings are read just before printing; a problem is shown and the print
    // goes on with the values held before.
    const QString problem = ReloadDocumentSettings(connection(), m_settings);
    if (!problem.isEmpty())
        Dialogs().info(problem);
    // With None the intake receipt layout follows the paper setting; quotations always print their
    // own document.
    openDocument(m_declaration.printedDocument != JobDocument::None ? m_declaration.printedDocument
                                                                   : IntakeReceiptLayout(m_settings.paper));
}

void TServ_Pro::printReturnSlip()
{
    if (m_cursor.current().isEmpty())
        return;
    // openDrawer reloads the settings first, so paper1 is current when the layout is chosen.
    openDrawer(); // reads the settings again
    openDocument(ReturnSlipLayout(m_settings.paper1));
}

void TServ_Pro::printJobSheet()
{
    // Printing needs a job sheet with at least one work item.
    if (!m_sheet || m_sheet->rowCount() == 0) {
        Dialogs().info(QStringLiteral("ไม่มีรายการพิมพ์..."));
        return;
    }
    const QString problem = ReloadDocumentSettings(connection(), m_settings);
    if (!problem.isEmpty())
        Dialogs().info(problem);
    openDocument(JobSheetLayout(m_settings.prnJob));
}

void TServ_Pro::openDrawer()
{
    // The drawer's port as set now, not as when the screen opened.
    const QString problem = ReloadDocumentSettings(connection(), m_settings);
    if (!problem.isEmpty())
        Dialogs().info(problem);
    // An empty or non-numeric port was read as 0 and is passed as the text "0".
    OpenCashDrawer(QString::number(m_settings.comPort));
}
