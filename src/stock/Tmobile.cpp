/*
 * Lets the user browse, add, edit and delete purchase documents of one kind. A header form, the
 * lines panel and a row of totals sit under a toolbar. A JobCursor walks the document numbers with
 * the kind's prefix, and showCurrent loads the current header, its supplier and its lines, and
 * shows the totals stored on the header. EditState m_state switches between browsing and adding or
 * editing: it enables the matching toolbar commands and form editors and repaints the state lamp.
 * refreshAllowed adds the user-level and document-shown rules on top. saveDocument checks the
 * typed header and stores it through purchases::SaveHeader. Line changes go through the lines
 * panel, whose totalsChanged updates the totals row.
 */
#include "stock/Tmobile.h"
#include "stock/PurchaseHeaderForm.h"
#include "stock/PurchaseLinesPanel.h"
#include "service/FirstNumberBox.h"
#include "documents/DocumentRegistry.h"
#include "purchases/PurchaseHeader.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Globals.h"
#include "common/NumberText.h"
#include "common/ThaiDate.h"
#include "common/UserSession.h"
#include "ui/DateBox.h"
#include "ui/Failures.h"
#include "ui/FormScreen.h"
#include "ui/KeyboardFlow.h"
#include "ui/LocateListDialog.h"
#include "ui/NumberBox.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QToolBar>

namespace {
// The captions are also the keys of m_commands, which refreshAllowed and buildCommands use to find
// each action. An ampersand marks the keyboard mnemonic.
const QString Search = QStringLiteral("ค้นหา");
const QString Add = QStringLiteral("เ&พิ่ม");
const QString Edit = QStringLiteral("แ&ก้ไข");
const QString Delete = QStringLiteral("&ลบ");
const QString First = QStringLiteral("|<");
const QString Prior = QStringLiteral("<");
const QString Next = QStringLiteral(">");
const QString Last = QStringLiteral(">|");
const QString Refresh = QStringLiteral("Refresh");
const QString Cancel = QStringLiteral("ไ&ม่บันทึก");
const QString Save = QStringLiteral("บัน&ทึก");
const QString Print = QStringLiteral("ใบนำเข้า");
const QString Close = QStringLiteral("เ&ลิก");
const QString NotFound = QStringLiteral("ไม่พบข้อมูล");

// Builds a sunken, right-aligned panel label at least 110 pixels wide for one total. totalText
// finds it by the object name given here.
QLabel* amountBox(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
} // namespace

Tmobile::Tmobile(QWidget* parent)
    : ScreenWindow(QStringLiteral("Tmobile"), parent), m_tables(jobs::JobTables::Purchases()),
      m_cursor(connection(), m_tables), m_toolbar(new QToolBar(this)), m_form(new PurchaseHeaderForm(this)),
      m_lines(new PurchaseLinesPanel(connection(), this)), m_lamp(new QLabel(this))
{
    setOpenFlag(&MobileOpen);
    buildCommands();
    m_lamp->setObjectName(QStringLiteral("stateLamp"));
    m_lamp->setFixedSize(18, 18);
    m_toolbar->addWidget(m_lamp);
    // A change of user level re-applies the command and line rules at once.
    connect(&UserSession::instance(), &UserSession::levelChanged, this, [this] { refreshAllowed(); });

    m_sum = amountBox(this, "sum");
    m_discount = amountBox(this, "discount");
    m_tax = amountBox(this, "tax");
    m_net = amountBox(this, "net");
    m_discountCaption = new QLabel(QStringLiteral("ส่วนลดรวม"), this);
    m_taxCaption = new QLabel(QStringLiteral("ภาษี"), this);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("รวม"), this));
    totals->addWidget(m_sum);
    totals->addWidget(m_discountCaption);
    totals->addWidget(m_discount);
    totals->addWidget(m_taxCaption);
    totals->addWidget(m_tax);
    totals->addWidget(new QLabel(QStringLiteral("รวมสุทธิ"), this));
    totals->addWidget(m_net);

    formscreen::LayOutScrolling(this, m_toolbar, m_form, m_lines, totals);
    resize(980, 680);

    connect(m_form, &PurchaseHeaderForm::supplierEntered, this, &Tmobile::enterSupplier);
    connect(m_form->findButton(), &QPushButton::clicked, this, &Tmobile::findSupplier);
    // A new terms choice, a staff choice or leaving the date box recomputes the due date, but only
    // while adding or editing.
    connect(m_form, &PurchaseHeaderForm::termsChosen, this, [this] {
        if (m_state.isEditing())
            takeStaffAndDue();
    });
    connect(m_form->staffBox(), qOverload<int>(&QComboBox::activated), this, [this] {
        if (m_state.isEditing())
            takeStaffAndDue();
    });
    connect(m_form, &PurchaseHeaderForm::dateLeft, this, [this] {
        if (m_state.isEditing())
            m_form->recomputeDue();
    });
    connect(m_lines, &PurchaseLinesPanel::totalsChanged, this, &Tmobile::showTotals);
    // The whole toolbar is disabled while a line entry is open, so no header command can run in
    // the middle of a line.
    connect(m_lines, &PurchaseLinesPanel::entryOpened, this, [this](bool open) { m_toolbar->setEnabled(!open); });
    // Enter from the reference and the discount ends at "บัน&ทึก".
    QWidget* save = m_toolbar->widgetForAction(m_commands.value(Save));
    // A toolbar button takes no focus by default. StrongFocus lets the Enter chain land on the
    // save button.
    save->setFocusPolicy(Qt::StrongFocus);
    keyflow::ChainEnter({m_form->referenceBox(), m_form->discountBox(), save});
    m_state.addEditors(m_form->editors());
    // The lamp: yellow browsing, blue adding, green editing.
    auto paintLamp = [this](EditState::Mode mode) {
        // The supplier find button works only while adding or editing.
        m_form->findButton()->setEnabled(mode != EditState::Mode::Normal);
        const char* colour = mode == EditState::Mode::Add    ? "#4f8fff"
                             : mode == EditState::Mode::Edit ? "#40c040"
                                                             : "#ffe040";
        m_lamp->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid gray; border-radius: 9px; }")
                                  .arg(QLatin1String(colour)));
        m_lamp->setToolTip(m_state.text());
    };
    connect(&m_state, &EditState::modeChanged, this, paintLamp);
    // Painted once now, because modeChanged fires only on later changes.
    paintLamp(m_state.mode());
}

Tmobile::~Tmobile()
{
    // Cuts the form's and lines panel's connections to this screen, so signals they emit while Qt
    // deletes them as children afterwards reach no slot of the half-destroyed screen.
    for (QObject* part : QList<QObject*>{m_form, m_lines})
        part->disconnect(this);
}

// Returns the text of the total label whose object name is sum, discount, tax or net. Any other
// name gives an empty string.
QString Tmobile::totalText(const char* name) const
{
    for (QLabel* l : {m_sum, m_discount, m_tax, m_net})
        if (l->objectName() == QLatin1String(name))
            return l->text();
    return {};
}

void Tmobile::buildCommands()
{
    // Wraps a member slot in a lambda and registers the action under its caption in m_commands.
    auto add = [this](const QString& caption, void (Tmobile::*slot)()) {
        return formscreen::AddCommand(m_toolbar, m_commands, caption, this, [this, slot] { (this->*slot)(); });
    };
    add(Search, &Tmobile::openSearch)->setToolTip(Search);
    add(Add, &Tmobile::addDocument);
    add(Edit, &Tmobile::editDocument);
    add(Delete, &Tmobile::deleteDocument);
    m_toolbar->addSeparator();
    add(First, &Tmobile::showFirst);
    add(Prior, &Tmobile::showPrevious);
    add(Next, &Tmobile::showNext);
    add(Last, &Tmobile::showLast);
    formscreen::AddCommand(m_toolbar, m_commands, Refresh, this, [this] {
        // Refresh re-reads the document list and returns to the remembered document. If that
        // document is gone, it goes to the last one.
        m_cursor.setList(m_kind.head(), JobCursor::Filter::Everything);
        if (m_remembered.isEmpty() || !m_cursor.moveTo(m_remembered))
            m_cursor.last();
        showCurrent();
    });
    m_toolbar->addSeparator();
    add(Cancel, &Tmobile::cancelDocument);
    add(Save, &Tmobile::saveDocument);
    m_toolbar->addSeparator();
    add(Print, &Tmobile::printIntake);
    formscreen::AddCommand(m_toolbar, m_commands, Close, this, [this] { closeScreen(); });

    QList<QObject*> normal;
    for (const QString& c : {Search, Add, Edit, Delete, First, Prior, Next, Last, Refresh, Print, Close})
        normal << m_commands.value(c);
    // The browsing commands and the two editing commands (cancel and save) are handed to m_state,
    // which enables each set in its own modes.
    m_state.addNormalCommands(normal);
    m_state.addEditingCommands({m_commands.value(Cancel), m_commands.value(Save)});
}

void Tmobile::firstActivation()
{
    // The kind, prefix and VAT form stay as read now while the screen is open.
    m_kind = purchases::LoadKind(connection());
    setWindowTitle(m_kind.title());
    // A VAT kind shows the tax total and hides every discount. Other kinds show the discount and
    // hide the tax.
    m_form->setDiscountVisible(!m_kind.vat());
    m_discount->setVisible(!m_kind.vat());
    m_discountCaption->setVisible(!m_kind.vat());
    m_tax->setVisible(m_kind.vat());
    m_taxCaption->setVisible(m_kind.vat());
    QStringList staff;
    // Staff names are listed in SALE_NO order.
    QSqlQuery q = db::Run(connection(), QStringLiteral("select SALE_NAME from sale order by SALE_NO"));
    while (q.next())
        staff << q.value(0).toString();
    m_form->setStaff(staff);
    m_cursor.setList(m_kind.head(), JobCursor::Filter::Everything);
    m_cursor.last();
    setBrowsing();
    showCurrent();
}

void Tmobile::showCurrent()
{
    // The number is remembered for Refresh and for saving an edit. It is empty when the cursor has
    // no document.
    m_remembered = m_cursor.current();
    const QSqlRecord document = m_cursor.record();
    // With no document, the form is cleared with a blank date, the lines panel gets no document
    // and the totals show zero.
    if (document.isEmpty()) {
        m_form->clearForNew(QString(), QString());
        m_form->dateBox()->setDateText(BlankDateText);
        m_lines->setDocument(QString(), m_kind);
        showTotals({});
        refreshAllowed();
        return;
    }
    QSqlRecord supplier;
    try {
        supplier = purchases::FindSupplier(connection(), document.value(QStringLiteral("CUST_NO")).toString(),
                                           purchases::SupplierBy::Code);
    } catch (const db::Error& e) {
        // A failed supplier read is shown, and the document is still shown with an empty supplier
        // record.
        failures::Show(failures::ReadFailed, e);
    }
    m_form->showDocument(document, supplier);
    m_lines->setDocument(m_cursor.current(), m_kind);
    // The totals shown come from the stored header columns, not from adding up the lines.
    JobTotalsResult stored;
    stored.sum = document.value(QStringLiteral("TOTAL")).toDouble();
    stored.discount = document.value(QStringLiteral("DISCOUNT")).toDouble();
    stored.vat = document.value(QStringLiteral("TAX")).toDouble();
    stored.total = document.value(QStringLiteral("SUM_TOTAL")).toDouble();
    showTotals(stored);
    refreshAllowed();
}

void Tmobile::showTotals(const JobTotalsResult& t)
{
    m_sum->setText(MoneyText(t.sum));
    m_discount->setText(MoneyText(t.discount));
    m_tax->setText(MoneyText(t.vat));
    m_net->setText(MoneyText(t.total));
}

void Tmobile::refreshAllowed()
{
    const bool shown = !m_cursor.current().isEmpty();
    const bool mayEdit = LevelMayEdit(UserLevel);
    // Add and Save need a user level of 1 or more. Edit and Delete also need a shown document and
    // LevelMayEdit. Print needs a shown document.
    m_state.setAllowed(m_commands.value(Add), UserLevel >= 1);
    m_state.setAllowed(m_commands.value(Save), UserLevel >= 1);
    m_state.setAllowed(m_commands.value(Edit), shown && mayEdit);
    m_state.setAllowed(m_commands.value(Delete), shown && mayEdit);
    // Levels above 3 do not see edit and delete at all.
    m_commands.value(Edit)->setVisible(mayEdit);
    m_commands.value(Delete)->setVisible(mayEdit);
    m_state.setAllowed(m_commands.value(Print), shown);
    // Line commands appear only while browsing a shown document at level 1 or more.
    m_lines->setCommandsShown(!m_state.isEditing() && shown && UserLevel >= 1);
}

void Tmobile::setBrowsing()
{
    m_state.setMode(EditState::Mode::Normal);
    refreshAllowed();
}

// Steps the cursor by the given member function and shows the new document only if the step
// reports a move. It does nothing while adding or editing.
void Tmobile::move(bool (JobCursor::*step)())
{
    if (m_state.isEditing())
        return;
    try {
        if ((m_cursor.*step)())
            showCurrent();
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
}

void Tmobile::showFirst() { move(&JobCursor::first); }
void Tmobile::showPrevious() { move(&JobCursor::previous); }
void Tmobile::showNext() { move(&JobCursor::next); }
void Tmobile::showLast() { move(&JobCursor::last); }

void Tmobile::addDocument()
{
    if (m_state.isEditing() || UserLevel < 1)
        return;
    m_state.setMode(EditState::Mode::Add);
    // A provisional number that can never be taken for a real one.
    const QString provisional =
        QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
    m_form->clearForNew(ThaiDateText(Today()), provisional);
    // The new document has no stored number yet, so the lines panel shows no lines and no line
    // commands until the header is saved.
    m_lines->setDocument(QString(), m_kind);
    showTotals({});
    refreshAllowed();
    m_form->supplierBox()->setFocus();
}

void Tmobile::editDocument()
{
    if (m_state.isEditing() || m_cursor.current().isEmpty() || !LevelMayEdit(UserLevel))
        return;
    // Re-reads the shown document first, so the edit starts from the stored values and not from
    // anything left on screen.
    showCurrent();
    m_state.setMode(EditState::Mode::Edit);
    refreshAllowed();
    m_form->staffBox()->setFocus();
}

void Tmobile::takeSupplier(const QSqlRecord& supplier, bool clearReference)
{
    m_form->takeSupplier(supplier, m_kind.vat(), clearReference);
    m_form->staffBox()->setFocus();
}

void Tmobile::enterSupplier(const QString& code)
{
    // A "+" in the code box is ignored, and an empty code opens the supplier list instead.
    if (!m_state.isEditing() || code == QLatin1String("+"))
        return;
    if (code.isEmpty()) {
        findSupplier();
        return;
    }
    try {
        const QSqlRecord supplier = purchases::FindSupplier(connection(), code, purchases::SupplierBy::Code);
        if (supplier.isEmpty()) {
            Dialogs().info(purchases::SupplierNotFound);
            // An unknown code clears the supplier boxes and keeps focus on the code.
            m_form->clearSupplier();
            m_form->supplierBox()->setFocus();
            return;
        }
        // The reference is cleared only when adding. Entering a code while editing keeps the
        // reference already stored.
        takeSupplier(supplier, m_state.mode() == EditState::Mode::Add);
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
}

void Tmobile::findSupplier()
{
    if (!m_state.isEditing())
        return;
    const QList<LocateListDialog::SortChoice> sorts = {
        {QStringLiteral("รหัส"), QStringLiteral("CUST_NO"), QStringLiteral("CUST_NO"), QStringLiteral("รหัส")},
        {QStringLiteral("ชื่อ"), QStringLiteral("CUST_NAME, CUST_NO"), QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ")}};
    LocateListDialog page(connection(), QStringLiteral("ผู้ขาย"), QStringLiteral("select CUST_NO, CUST_NAME from supply"),
                          {}, {{QStringLiteral("CUST_NO"), QStringLiteral("รหัส")},
                               {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ")}},
                          sorts, QStringLiteral("ค้นหาโดย"), this);
    // Cancelling the list, or accepting without a row, only returns focus to the code box.
    if (page.exec() != QDialog::Accepted || page.chosen().isEmpty()) {
        m_form->supplierBox()->setFocus();
        return;
    }
    try {
        // Only the chosen row's code is used; the full supplier record is read again by that code.
        // A supplier chosen from the list always clears the reference, even while editing.
        const QSqlRecord supplier = purchases::FindSupplier(
            connection(), page.chosen().value(QStringLiteral("CUST_NO")).toString(), purchases::SupplierBy::Code);
        if (!supplier.isEmpty())
            takeSupplier(supplier, true);
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
}

void Tmobile::takeStaffAndDue() { m_form->recomputeDue(); }

void Tmobile::saveDocument()
{
    if (!m_state.isEditing())
        return;
    const purchases::Header typed = m_form->header();
    // The checks in the order the clerk meets them, the terms' list check
    // before the supplier.
    QString problem;
    if (!IsThaiDate(typed.date))
        problem = purchases::DateWrong;
    else if (typed.terms.trimmed().isEmpty())
        problem = purchases::TermsMissing;
    else if (typed.saleName.trimmed().isEmpty())
        problem = purchases::StaffMissing;
    else if (!m_form->termsListed())
        problem = purchases::TermsNotListed;
    if (!problem.isEmpty()) {
        Dialogs().info(problem);
        if (problem == purchases::TermsNotListed)
            m_form->termsBox()->setFocus();
        return;
    }
    purchases::Header h = typed;
    const std::optional<double> discount = m_form->discount();
    // A discount that does not parse blocks saving only when a supplier code is set. With no code
    // it is stored as 0.
    if (!h.custNo.isEmpty() && !discount) {
        Dialogs().info(NumberWrongMessage);
        m_form->discountBox()->setFocus();
        return;
    }
    h.discount = discount.value_or(0);
    const bool adding = m_state.mode() == EditState::Mode::Add;
    // An empty number tells SaveHeader to add a new header; an edit passes the remembered number.
    // AskFirstNumberInBox is passed along for SaveHeader to call.
    const purchases::Outcome out =
        purchases::SaveHeader(connection(), m_kind, adding ? QString() : m_remembered, h, AskFirstNumberInBox);
    for (const QString& message : out.messages)
        Dialogs().info(message);
    // On a clear failure the screen stays in its editing mode.
    if (!out.saved && !out.outcomeUnknown)
        return; // the typed values stay for another try
    setBrowsing();
    m_cursor.setList(m_kind.head(), JobCursor::Filter::Everything);
    // After a save it goes to the number SaveHeader returned. With an unknown outcome it goes to
    // m_remembered, which while adding still names the document shown before Add was pressed.
    const QString wanted = out.saved ? out.invNo : m_remembered;
    if (!m_cursor.moveTo(wanted)) {
        Dialogs().info(NotFound);
        m_cursor.last();
    }
    showCurrent();
}

void Tmobile::cancelDocument()
{
    if (!m_state.isEditing())
        return;
    // Typed values are dropped, and the list re-opens at its last document, not at the one shown
    // before.
    setBrowsing();
    m_cursor.setList(m_kind.head(), JobCursor::Filter::Everything);
    m_cursor.last();
    showCurrent();
}

void Tmobile::deleteDocument()
{
    const QString invNo = m_cursor.current();
    if (m_state.isEditing() || invNo.isEmpty() || !LevelMayEdit(UserLevel))
        return;
    // The first question comes before the line check. A document that still has lines is refused,
    // and only an empty one gets the second confirmation.
    if (!Dialogs().question(purchases::DeleteQuestion))
        return;
    if (m_lines->lineCount() > 0) {
        Dialogs().info(purchases::HasLines);
        return;
    }
    if (!Dialogs().question(purchases::DeleteConfirm))
        return;
    const purchases::Deleted d = purchases::DeleteHeader(connection(), invNo);
    // Whether or not the delete succeeded, the list is re-read and shows its last document.
    if (!d.deleted)
        Dialogs().info(d.message);
    m_cursor.setList(m_kind.head(), JobCursor::Filter::Everything);
    m_cursor.last();
    showCurrent();
}

void Tmobile::openSearch()
{
    if (m_state.isEditing())
        return;
    const QString sql = QStringLiteral("select INV_NO, INV_DATE, CUST_NAME from order0 where INV_NO >= :low and +INV_NO <= :high");
    // The number range is compared as text. With a kind head of X, the list shows the numbers from
    // X000000 to X999999.
    const QVariantMap params = {{QStringLiteral(":low"), m_kind.head() + QStringLiteral("000000")},
                                {QStringLiteral(":high"), m_kind.head() + QStringLiteral("999999")}};
    // Dates sort as text, as the list shows them.
    const QList<LocateListDialog::SortChoice> sorts = {
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), QStringLiteral("INV_NO"), QStringLiteral("ค้นหาเลขใบสำคัญ")},
        {QStringLiteral("วันที่"), QStringLiteral("INV_DATE, INV_NO"), QStringLiteral("INV_DATE"),
         QStringLiteral("ค้นหาวันที่ใบสำคัญ")},
        {QStringLiteral("ชื่อ"), QStringLiteral("CUST_NAME, INV_NO"), QStringLiteral("CUST_NAME"),
         QStringLiteral("ค้นหาชื่อลูกค้า")}};
    LocateListDialog page(connection(), QStringLiteral("ค้นหาใบสำคัญ"), sql, params,
                          {{QStringLiteral("INV_NO"), QStringLiteral("เลขใบสำคัญ")},
                           {QStringLiteral("INV_DATE"), QStringLiteral("วันที่")},
                           {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ")}},
                          sorts, QStringLiteral("  ค้นหาโดย  "), this);
    if (page.exec() != QDialog::Accepted || page.chosen().isEmpty())
        return;
    // The chosen document is shown only if the cursor can move to it.
    if (m_cursor.moveTo(page.chosen().value(QStringLiteral("INV_NO")).toString()))
        showCurrent();
}

void Tmobile::printIntake()
{
    const QString invNo = m_cursor.current();
    if (m_state.isEditing() || invNo.isEmpty())
        return;
    // intakeOpened is emitted before the goods-intake document is presented. If presenting gives a
    // problem text, it is shown.
    emit intakeOpened(invNo);
    const QString problem = documents::Present(QStringLiteral("goods-intake"), {invNo});
    if (!problem.isEmpty())
        Dialogs().info(problem);
}

// Passes both the header's edit state and the lines panel. Saving and discarding run this screen's
// saveDocument and cancelDocument.
bool Tmobile::hasUnsavedEdit() const { return formscreen::HasUnsavedEdit(m_state, *m_lines); }

bool Tmobile::saveUnsavedEdit()
{
    return formscreen::SaveUnsavedEdit(m_state, *m_lines, [this] { saveDocument(); });
}

void Tmobile::discardUnsavedEdit()
{
    formscreen::DiscardUnsavedEdit(m_state, *m_lines, [this] { cancelDocument(); });
}
