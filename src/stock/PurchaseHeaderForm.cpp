/*
 * Builds the header of a purchase document: supplier code and details, date, payment terms and due
 * date, staff, reference and a header discount. Filling is split by purpose. showDocument() loads
 * a saved document, clearForNew() prepares a blank one, and takeSupplier() copies a supplier found
 * by the owning screen. The form itself only reports user actions through signals: supplier code
 * entered, terms chosen, and date left. header() and discount() read the edited values back, and
 * editors() lists the controls that an edit state locks and unlocks.
 */
#include "stock/PurchaseHeaderForm.h"
#include "service/JobHeaderForm.h"
#include "common/ThaiDate.h"
#include "ui/DateBox.h"
#include "ui/KeyboardFlow.h"
#include "ui/NumberBox.h"
#include "ui/TextBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The payment terms plus one empty entry, built once on first use. The empty entry lets a document
// with no terms select a blank item.
const QStringList& PurchaseTerms()
{
    static const QStringList terms = PaymentTerms() + QStringList{QString()};
    return terms;
}

PurchaseHeaderForm::PurchaseHeaderForm(QWidget* parent) : QWidget(parent)
{
    auto box = [this](const char* name, int maxLength, bool readOnly) {
        return MakeTextBox(this, name, maxLength, readOnly);
    };
    // Only the supplier code and the reference are editable text boxes; the number and the
    // supplier details are filled by code.
    m_number = box("number", 11, true);
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setCaption(QStringLiteral("วันที่"));
    m_custNo = box("supplierCode", 5, false);
    m_find = new QPushButton(QStringLiteral("ค้น"), this);
    m_find->setObjectName(QStringLiteral("findSupplier"));
    m_custName = box("supplierName", 100, true);
    m_add1 = box("add1", 80, true);
    m_add2 = box("add2", 80, true);
    m_add4 = box("add4", 80, true);
    m_zip = box("zip", 5, true);
    m_tel = box("tel", 25, true);
    m_fax = box("fax", 25, true);
    m_terms = new QComboBox(this);
    m_terms->setObjectName(QStringLiteral("terms"));
    m_terms->addItems(PurchaseTerms());
    m_due = box("due", 10, true);
    m_staff = new QComboBox(this);
    m_staff->setObjectName(QStringLiteral("staff"));
    m_ref = box("reference", 20, false);
    m_discount = new NumberBox(this);
    m_discount->setObjectName(QStringLiteral("headerDiscount"));
    m_discountLabel = new QLabel(QStringLiteral("ส่วนลดรวม (บาท)"), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(3);
    auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    grid->addWidget(label("ใบสำคัญเลขที่"), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(label("วันที่"), 0, 2);
    grid->addWidget(m_date, 0, 3);
    grid->addWidget(label("รหัสผู้ขาย"), 1, 0);
    auto* code = new QHBoxLayout;
    code->addWidget(m_custNo, 1);
    code->addWidget(m_find);
    grid->addLayout(code, 1, 1);
    grid->addWidget(label("ชื่อผู้ขาย"), 1, 2);
    grid->addWidget(m_custName, 1, 3, 1, 3);
    grid->addWidget(label("ที่อยู่"), 2, 0);
    grid->addWidget(m_add1, 2, 1, 1, 3);
    grid->addWidget(m_add2, 2, 4, 1, 2);
    grid->addWidget(m_add4, 3, 1);
    grid->addWidget(label("รหัสไปรษณีย์"), 3, 2);
    grid->addWidget(m_zip, 3, 3);
    grid->addWidget(label("โทร"), 4, 0);
    grid->addWidget(m_tel, 4, 1);
    grid->addWidget(label("แฟกซ์"), 4, 2);
    grid->addWidget(m_fax, 4, 3);
    grid->addWidget(label("การชำระเงิน"), 0, 4);
    grid->addWidget(m_terms, 0, 5);
    grid->addWidget(label("วันครบชำระ"), 3, 4);
    grid->addWidget(m_due, 3, 5);
    grid->addWidget(label("พนักงาน"), 4, 4);
    grid->addWidget(m_staff, 4, 5);
    grid->addWidget(label("อ้างถึง"), 5, 0);
    grid->addWidget(m_ref, 5, 1);
    grid->addWidget(m_discountLabel, 5, 2);
    grid->addWidget(m_discount, 5, 3);
    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);

    // Sends the trimmed code so the owning screen can look up the supplier; the form does no
    // lookup itself.
    connect(m_custNo, &QLineEdit::returnPressed, this, [this] { emit supplierEntered(m_custNo->text().trimmed()); });
    // QComboBox::activated fires only on a user choice, so the setCurrentIndex calls in
    // showTerms() and clearForNew() do not emit termsChosen.
    connect(m_terms, qOverload<int>(&QComboBox::activated), this, [this] { emit termsChosen(); });
    m_date->installEventFilter(this);
    // Enter: date, terms, staff, reference, discount (the screen ends the
    // chain at its save command).
    keyflow::ChainEnter({m_date, m_terms, m_staff, m_ref});
}

// Emits dateLeft when focus leaves an editable date box, so a date change can be acted on. The
// event is always passed on, never consumed.
bool PurchaseHeaderForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_date && event->type() == QEvent::FocusOut && !m_date->isReadOnly())
        emit dateLeft();
    return QWidget::eventFilter(watched, event);
}

// Replaces the whole list, so any current staff selection is lost until a document or choice sets
// it again.
void PurchaseHeaderForm::setStaff(const QStringList& names)
{
    m_staff->clear();
    m_staff->addItems(names);
}

// Besides hiding the box, the flag makes discount() report 0 regardless of what the box holds.
void PurchaseHeaderForm::setDiscountVisible(bool visible)
{
    m_discountShown = visible;
    m_discount->setVisible(visible);
    m_discountLabel->setVisible(visible);
}

// A term that is not listed, such as one stored on an old document, is appended first, so findText
// always finds it and the saved value shows.
void PurchaseHeaderForm::showTerms(const QString& terms)
{
    if (m_terms->findText(terms) < 0)
        m_terms->addItem(terms);
    m_terms->setCurrentIndex(m_terms->findText(terms));
}

// d is the document row and s is the supplier row. The address boxes always come from s, so an
// empty s leaves them blank, while the card and birth fields come from d.
void PurchaseHeaderForm::showDocument(const QSqlRecord& d, const QSqlRecord& s)
{
    auto text = [](const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)).toString(); };
    m_number->setText(text(d, "INV_NO"));
    m_date->setDateText(text(d, "INV_DATE"));
    // The supplier's current name and address; a supplier gone from the
    // register shows the document's own code and name.
    m_custNo->setText(text(d, "CUST_NO"));
    m_custName->setText(s.isEmpty() ? text(d, "CUST_NAME") : text(s, "CUST_NAME"));
    m_custCard = text(d, "CUST_CARD");
    m_custBirth = text(d, "CUST_BIRTH");
    const std::pair<QLineEdit*, const char*> address[] = {{m_add1, "CUST_ADD1"}, {m_add2, "CUST_ADD2"},
                                                          {m_add4, "CUST_ADD4"}, {m_zip, "CUST_ZIP"},
                                                          {m_tel, "CUST_TEL"},   {m_fax, "CUST_FAX"}};
    for (const auto& [b, column] : address)
        b->setText(text(s, column));
    showTerms(text(d, "CUST_CRE"));
    m_due->setText(text(d, "DUE_DATE"));
    const QString staff = text(d, "SALE_NAME");
    // An unlisted staff name is appended so it can be shown. An empty name is not added, so
    // findText returns -1 and nothing is selected.
    if (m_staff->findText(staff) < 0 && !staff.isEmpty())
        m_staff->addItem(staff);
    m_staff->setCurrentIndex(m_staff->findText(staff));
    m_ref->setText(text(d, "REF_ORDER"));
    m_discount->setValue(d.value(QStringLiteral("DISCOUNT")).toDouble());
}

void PurchaseHeaderForm::clearSupplier()
{
    for (QLineEdit* b : {m_custNo, m_custName, m_add1, m_add2, m_add4, m_zip, m_tel, m_fax})
        b->clear();
    m_custCard.clear();
    m_custBirth.clear();
}

// An index of -1 clears both combo boxes, so header() reads empty terms and staff until the user
// chooses.
void PurchaseHeaderForm::clearForNew(const QString& today, const QString& provisional)
{
    clearSupplier();
    m_number->setText(provisional);
    m_date->setDateText(today);
    m_ref->clear();
    m_due->clear();
    m_terms->setCurrentIndex(-1);
    m_staff->setCurrentIndex(-1);
    m_discount->setValue(0);
}

void PurchaseHeaderForm::takeSupplier(const QSqlRecord& s, bool vat, bool clearReference)
{
    auto text = [&s](const char* column) { return s.value(QLatin1String(column)).toString(); };
    m_custNo->setText(text("CUST_NO"));
    m_custName->setText(text("CUST_NAME"));
    m_custCard = text("CUST_CARD");
    m_custBirth = text("CUST_BIRTH");
    const std::pair<QLineEdit*, const char*> address[] = {{m_add1, "CUST_ADD1"}, {m_add2, "CUST_ADD2"},
                                                          {m_add4, "CUST_ADD4"}, {m_zip, "CUST_ZIP"},
                                                          {m_tel, "CUST_TEL"},   {m_fax, "CUST_FAX"}};
    for (const auto& [b, column] : address)
        b->setText(text(column));
    // Under VAT the header discount is forced to 0; otherwise the supplier's CUST_DISC is used.
    m_discount->setValue(vat ? 0.0 : s.value(QStringLiteral("CUST_DISC")).toDouble());
    showTerms(text("CUST_CRE"));
    if (clearReference)
        m_ref->clear();
    // Runs last because the supplier's terms have just been selected and the due date depends on
    // them.
    recomputeDue();
}

// When DueDateText gives nothing for the current terms, for example the empty entry, the due date
// is the document date itself.
void PurchaseHeaderForm::recomputeDue()
{
    const QString date = m_date->dateText();
    const QString due = DueDateText(date, m_terms->currentText());
    m_due->setText(due.isEmpty() ? date : due);
}

// The find button and the read-only supplier boxes are left out of this list.
QList<QWidget*> PurchaseHeaderForm::editors() const { return {m_date, m_custNo, m_terms, m_staff, m_ref, m_discount}; }

purchases::Header PurchaseHeaderForm::header() const
{
    purchases::Header h;
    h.date = m_date->dateText();
    h.terms = m_terms->currentText();
    h.saleName = m_staff->currentText();
    h.refOrder = m_ref->text();
    h.custNo = m_custNo->text().trimmed();
    h.custName = m_custName->text();
    h.custCard = m_custCard;
    h.custBirth = m_custBirth;
    return h;
}

// Returns 0 when the discount is hidden, and nullopt when the box is not a number or is negative,
// so -5 is rejected while 0 is accepted.
std::optional<double> PurchaseHeaderForm::discount() const
{
    if (!m_discountShown)
        return 0.0;
    const std::optional<double> v = m_discount->value();
    if (!v || *v < 0)
        return std::nullopt;
    return v;
}

// Compares against PaymentTerms itself, so the empty entry and any term added by showTerms() count
// as not listed.
bool PurchaseHeaderForm::termsListed() const { return PaymentTerms().contains(m_terms->currentText()); }
