/*
 * Builds and drives the header of a service job or quotation form: dates, progress, technician,
 * terms, customer and item boxes laid out on one grid. The owner fills it from stored rows through
 * showJob, showCustomer or the copy methods, reads it back with header(), checks it with
 * wrongBox() and chooses which boxes may be typed with setEditable. Options fixed at construction
 * decide whether the progress boxes show, whether the inspection box exists and what the first
 * date caption is for category 1. Showing a document goes through showText and showChoice, so
 * unchanged boxes are not set again and fixed lists never keep a stale choice.
 */
#include "service/JobHeaderForm.h"
#include "common/ThaiDate.h"
#include "data/Schema.h"
#include "ui/DateBox.h"
#include "ui/KeyboardFlow.h"
#include "ui/NumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Creates a named line edit whose length limit is the schema width of the column in the given
// table. A width of zero or less leaves the box's default limit in place.
QLineEdit* textBox(QWidget* parent, const QString& table, const char* name, const char* column)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    const int width = schema::TextWidth(table, QLatin1String(column));
    if (width > 0)
        box->setMaxLength(width);
    return box;
}

// Sets the object name and hands the widget back, so a widget can be created, named and stored in
// one expression.
template <typename Box>
Box* named(Box* box, const char* name)
{
    box->setObjectName(QLatin1String(name));
    return box;
}

// Reads a column of a row as text; a null or invalid value gives an empty string.
QString text(const QSqlRecord& r, const char* column) { return r.value(QLatin1String(column)).toString(); }

// The captions of the item boxes by the kind of goods the shop serves.
struct Captions {
    const char* servDate;
    const char* evalDate;
    const char* number;
    const char* condition;
    const char* other;
};
// Categories "0", "1" and "2" each have their own five captions. Any other value, including the
// empty string the constructor passes, gets the last set.
Captions captionsFor(const QString& category)
{
    if (category == QLatin1String("0"))
        return {"วันที่รับซ่อม", "วันที่นัดรับ", "เลขทะเบียน", "สภาพ", "เลขไมล์"};
    if (category == QLatin1String("1"))
        return {"วันที่รับแจ้ง", "วันที่นัด", "Serial No.", "เงื่อนไข", "BTU."};
    if (category == QLatin1String("2"))
        return {"วันที่รับซ่อม", "วันที่นัดรับ", "หมานเลข/SN:", "สภาพ", "อื่น ๆ"};
    return {"วันที่รับซ่อม", "วันนัดรับคืน", "หมายเลข", "เงื่อนไข", "อื่น ๆ"};
}

// Stepping from job to job leaves many boxes as they were; laying out Thai
// text again costs more than the reads that found it.
void showText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}
// (The brand list is editable: any text shows as typed.)
void showText(QComboBox* box, const QString& text)
{
    if (box->currentText() != text)
        box->setCurrentText(text);
}

// Marks the entry a list holds only because a shown document stores it.
constexpr int StoredOnlyRole = Qt::UserRole + 1;

// Selects exactly `value` in a fixed list: a value the list does not offer
// (renamed, or added on another workstation) is shown as an entry of its
// own until another value is shown, so the list never keeps the previous
// document's choice; an empty value shows the empty entry or nothing.
void showChoice(QComboBox* box, const QString& value)
{
    // Walks backward so that removing an entry does not shift the entries still to visit. The
    // stored-only entry for the value now shown is kept instead of being removed and added again.
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemData(i, StoredOnlyRole).toBool() && box->itemText(i) != value)
            box->removeItem(i);
    // Example: with entries "", A, B and value C, findText fails, so C is appended at index 3 and
    // marked. A later call with A removes C and selects index 1.
    int at = box->findText(value);
    if (at < 0 && !value.isEmpty()) {
        box->addItem(value);
        at = box->count() - 1;
        box->setItemData(at, true, StoredOnlyRole);
    }
    // An empty value that the list lacks leaves at as -1, which clears the selection. The index is
    // set only when it changes.
    if (box->currentIndex() != at)
        box->setCurrentIndex(at);
}

} // namespace

// Sixteen fixed payment terms, built once on first use and shared as the items of every form's
// terms list.
const QStringList& PaymentTerms()
{
    static const QStringList terms = {
        QStringLiteral("สด"),    QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."), QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."), QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),  QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
    return terms;
}

JobHeaderForm::JobHeaderForm(const Options& options, QWidget* parent) : QWidget(parent), m_options(options)
{
    const QString table = options.tables.header();
    // Shadows the file's textBox helper, so each box gets this widget as parent and its width is
    // looked up in the header table the options name.
    auto textBox = [this, &table](const char* name, const char* column) {
        return ::textBox(this, table, name, column);
    };
    m_servNo = textBox("servNo", "SERV_NO");
    m_servNo->setReadOnly(true);
    // Sized from the sample job number's width plus 16 pixels, whatever text the box holds.
    m_servNo->setMinimumWidth(m_servNo->fontMetrics().horizontalAdvance(QStringLiteral("SERV1000001")) + 16);
    m_search = named(new QPushButton(QStringLiteral("ค้นหา"), this), "documentSearch");
    m_keyLabel = named(new QLabel(this), "keyLabel");
    m_servDate = named(new DateBox(this), "servDate");
    m_evalDate = named(new DateBox(this), "evalDate");
    m_finiDate = named(new DateBox(this), "finiDate");
    m_recvDate = named(new DateBox(this), "recvDate");
    m_dueDate = named(new DateBox(this), "dueDate");
    m_nextDate = named(new DateBox(this), "nextDate");
    m_nextTime = named(new TimeBox(this), "nextTime");
    m_nextServ = textBox("nextServ", "NEXT_SERV");
    m_maker = named(new QComboBox(this), "technician");
    m_refreshMakers = named(new QPushButton(QStringLiteral("R"), this), "refreshTechnicians");
    m_custCre = named(new QComboBox(this), "terms");
    // The terms list holds only the fixed terms; showChoice adds a stored value that is not among
    // them.
    m_custCre->addItems(PaymentTerms());
    m_custNo = textBox("custNo", "CUST_NO");
    // Five characters, replacing whatever limit the schema width gave.
    m_custNo->setMaxLength(5);
    m_custName = textBox("custName", "CUST_NAME");
    m_pick = named(new QPushButton(QStringLiteral("?"), this), "pickCustomer");
    m_add1 = named(new QLineEdit(this), "custAdd1");
    m_add2 = named(new QLineEdit(this), "custAdd2");
    m_add4 = named(new QLineEdit(this), "custAdd4");
    m_tel = named(new QLineEdit(this), "custTel");
    m_mobile = named(new QLineEdit(this), "custMobile");
    // The address, phone and mobile boxes take fixed limits instead of schema widths.
    for (QLineEdit* box : {m_add1, m_add2, m_add4})
        box->setMaxLength(80);
    m_tel->setMaxLength(25);
    m_mobile->setMaxLength(25);
    m_serNo1 = textBox("serNo1", "SER_NO1");
    m_soldItem = named(new QPushButton(QStringLiteral("สินค้าที่ขาย"), this), "soldItem");
    // Hidden until showJob finds a job whose TYPE_BUSINESS is "1".
    m_soldItem->setVisible(false);
    m_type = textBox("type", "TYPE");
    m_brand = named(new QComboBox(this), "brand");
    // Editable, so the box can show or take any brand, not only those setBrands lists.
    m_brand->setEditable(true);
    m_model = textBox("model", "MODEL");
    m_serNo2 = textBox("serNo2", "SER_NO2");
    m_status = textBox("status", "STATUS");
    m_damage = textBox("damage", "DAMAGE");
    m_rem = textBox("rem", "REM");
    // m_rem2 exists only with the inspection option, and every later use checks it for null.
    if (options.showsInspection)
        m_rem2 = textBox("rem2", "REM2");
    m_discount = named(new NumberBox(this), "jobDiscount");
    m_discountLabel = new QLabel(QStringLiteral("ส่วนลดรวมบาท"), this);
    m_picture = named(new QLabel(this), "picture");
    m_picture->setFixedSize(130, 100);
    // The picture is stretched to fill the fixed 130 by 100 box.
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);

    // The progress choice sits on one row with its caption, no frame.
    auto* processBox = new QWidget(this);
    auto* processRow = new QHBoxLayout(processBox);
    processRow->setContentsMargins(0, 0, 0, 0);
    m_process = new QButtonGroup(this);
    const char* steps[] = {"0. ซ่อม", "1. เสร็จ", "2. ส่งคืน"};
    // Button ids 0 to 2 are the process values that setProcess checks and header() reads back.
    for (int i = 0; i < 3; ++i) {
        auto* b = named(new QRadioButton(QString::fromUtf8(steps[i]), processBox), "process");
        m_process->addButton(b, i);
        processRow->addWidget(b);
    }

    m_servDateLabel = new QLabel(this);
    m_evalDateLabel = new QLabel(this);
    m_serNo1Label = new QLabel(this);
    m_serNo2Label = new QLabel(this);
    m_statusLabel = new QLabel(this);

    // Ten rows in the order Enter follows: dates and progress, the next
    // appointment, technician and terms, the customer, then the item.
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* caption) { return new QLabel(QString::fromUtf8(caption), this); };
    // The first widget takes all spare width of its cell; the optional third widget follows the
    // second.
    auto pair = [](QWidget* a, QWidget* b, QWidget* c = nullptr) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(a, 1);
        row->addWidget(b);
        if (c)
            row->addWidget(c);
        return row;
    };
    // The boxes that follow a job's progress, which only jobs show.
    QList<QWidget*> progress = {m_evalDateLabel, m_evalDate, m_finiDate, m_recvDate, m_nextDate, m_nextTime, m_nextServ,
                                processBox};
    // Creates a caption and adds it to the progress widgets, so it is hidden with them when the
    // options do not follow progress.
    auto progressLabel = [&](const char* caption) {
        QLabel* l = label(caption);
        progress << l;
        return l;
    };
    // r counts grid rows. Columns 0, 2 and 4 hold captions and 1, 3 and 5 hold boxes; column 6
    // holds the picture and the right end of the boxes that span to the edge.
    int r = 0;
    grid->addWidget(label("เลขที่"), r, 0);
    grid->addLayout(pair(m_servNo, m_search, m_keyLabel), r, 1);
    grid->addWidget(m_servDateLabel, r, 2);
    grid->addWidget(m_servDate, r, 3);
    grid->addWidget(m_evalDateLabel, r, 4);
    grid->addWidget(m_evalDate, r, 5);
    // The picture spans the first four rows of the last column.
    grid->addWidget(m_picture, r, 6, 4, 1, Qt::AlignRight | Qt::AlignTop);
    ++r;
    grid->addWidget(progressLabel("วันซ่อมเสร็จ"), r, 0);
    grid->addWidget(m_finiDate, r, 1);
    grid->addWidget(progressLabel("วันคืนสินค้า"), r, 2);
    grid->addWidget(m_recvDate, r, 3);
    grid->addWidget(progressLabel("  สถานะการดำเนินการ  "), r, 4);
    grid->addWidget(processBox, r, 5);
    ++r;
    grid->addWidget(progressLabel("วันนัดบริการครั้งต่อไป"), r, 0);
    grid->addWidget(m_nextDate, r, 1);
    grid->addWidget(progressLabel("เวลา"), r, 2);
    grid->addWidget(m_nextTime, r, 3);
    grid->addWidget(progressLabel("วัตถุประสงค์ในการนัด"), r, 4);
    grid->addWidget(m_nextServ, r, 5);
    ++r;
    grid->addWidget(label("ชื่อช่าง"), r, 0);
    grid->addLayout(pair(m_maker, m_refreshMakers), r, 1);
    grid->addWidget(label("การชำระเงิน"), r, 2);
    grid->addWidget(m_custCre, r, 3);
    grid->addWidget(label("วันครบชำระ"), r, 4);
    grid->addWidget(m_dueDate, r, 5);
    ++r;
    grid->addWidget(label("รหัสลูกค้า"), r, 0);
    grid->addWidget(m_custNo, r, 1);
    grid->addWidget(label("ชื่อลูกค้า"), r, 2);
    // The customer name and its pick button span four columns, from column 3 to the edge.
    grid->addLayout(pair(m_custName, m_pick), r, 3, 1, 4);
    ++r;
    grid->addWidget(label("ที่อยู่"), r, 0);
    grid->addWidget(m_add1, r, 1, 1, 3);
    grid->addWidget(label("โทร"), r, 4);
    grid->addWidget(m_tel, r, 5, 1, 2);
    ++r;
    // This address row has no caption of its own; it continues the address of the row above.
    grid->addWidget(m_add2, r, 1, 1, 2);
    grid->addWidget(m_add4, r, 3);
    grid->addWidget(label("มือถือ"), r, 4);
    grid->addWidget(m_mobile, r, 5, 1, 2);
    ++r;
    grid->addWidget(m_serNo1Label, r, 0);
    grid->addLayout(pair(m_serNo1, m_soldItem), r, 1);
    grid->addWidget(label("สินค้า"), r, 2);
    grid->addWidget(m_type, r, 3);
    grid->addWidget(label("ยี่ห้อ"), r, 4);
    grid->addWidget(m_brand, r, 5, 1, 2);
    ++r;
    grid->addWidget(label("รุ่น"), r, 0);
    grid->addWidget(m_model, r, 1);
    grid->addWidget(m_serNo2Label, r, 2);
    grid->addWidget(m_serNo2, r, 3);
    grid->addWidget(m_statusLabel, r, 4);
    grid->addWidget(m_status, r, 5, 1, 2);
    ++r;
    grid->addWidget(label("อาการที่รับแจ้ง"), r, 0);
    grid->addWidget(m_damage, r, 1);
    grid->addWidget(label("หมายเหตุ"), r, 2);
    grid->addWidget(m_rem, r, 3);
    grid->addWidget(m_discountLabel, r, 4);
    grid->addWidget(m_discount, r, 5, 1, 2);
    // When the inspection box exists, it adds an eleventh row that spans all six columns after the
    // caption.
    if (m_rem2) {
        ++r;
        grid->addWidget(label("ตรวจ-ให้บริการ"), r, 0);
        grid->addWidget(m_rem2, r, 1, 1, 6);
    }
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    // Only the box columns stretch, so the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    // The customer code and item number run their own handlers on Enter. Leaving the return date
    // and changing the terms also call handlers of the form.
    connect(m_custNo, &QLineEdit::returnPressed, this, &JobHeaderForm::custNoEntered);
    connect(m_serNo1, &QLineEdit::returnPressed, this, &JobHeaderForm::itemEntered);
    connect(m_recvDate, &QLineEdit::editingFinished, this, &JobHeaderForm::returnDateLeft);
    connect(m_custCre, &QComboBox::currentTextChanged, this, &JobHeaderForm::termsChanged);
    // Enter moves along the boxes that need no check; the customer code
    // and the item number end a run, their own Enter handling moves on.
    keyflow::ChainEnter({m_servDate, m_evalDate, m_finiDate, m_recvDate, m_nextDate, m_nextTime, m_nextServ, m_maker,
                         m_custCre, m_custNo});
    keyflow::ChainEnter({m_custName, m_add1, m_add2, m_add4, m_tel, m_mobile, m_serNo1});
    // Without progress, the collected captions and boxes and the process row are hidden.
    if (!options.followsProgress)
        for (QWidget* w : progress)
            w->setVisible(false);
    // Starts with the captions of an unknown category until the owner applies one.
    applyCategoryCaptions(QString());
    // The form starts fully read-only; the owner opens boxes with setEditable.
    setEditable(Editable::None);
}

void JobHeaderForm::applyCategoryCaptions(const QString& category)
{
    const Captions c = captionsFor(category);
    // The option replaces only the first date caption, only for category 1, and only when the
    // option is not empty.
    const bool ownCaption = category == QLatin1String("1") && !m_options.firstDateCaptionCategory1.isEmpty();
    m_servDateLabel->setText(ownCaption ? m_options.firstDateCaptionCategory1 : QString::fromUtf8(c.servDate));
    m_evalDateLabel->setText(QString::fromUtf8(c.evalDate));
    m_serNo1Label->setText(QString::fromUtf8(c.number));
    m_statusLabel->setText(QString::fromUtf8(c.condition));
    m_serNo2Label->setText(QString::fromUtf8(c.other));
}

void JobHeaderForm::setTechnicians(const QStringList& names)
{
    // Keeps the chosen technician across the reload. The list is rebuilt with an empty first
    // entry, and the old name is selected again, as a stored-only entry if the new names lack it.
    const QString current = m_maker->currentText();
    m_maker->clear();
    m_maker->addItem(QString());
    m_maker->addItems(names);
    showChoice(m_maker, current);
}

void JobHeaderForm::setBrands(const QStringList& brands)
{
    // The brand list is editable, so the current text survives the reload whether or not the new
    // brands include it.
    const QString current = m_brand->currentText();
    m_brand->clear();
    m_brand->addItems(brands);
    m_brand->setCurrentText(current);
}

void JobHeaderForm::showJob(const QSqlRecord& job, const QSqlRecord& customer)
{
    showText(m_servNo, text(job, "SERV_NO"));
    // Dates and time go through their boxes' own setters instead of showText.
    m_servDate->setDateText(text(job, "SERV_DATE"));
    m_evalDate->setDateText(text(job, "EVAL_DATE"));
    m_finiDate->setDateText(text(job, "FINI_DATE"));
    m_recvDate->setDateText(text(job, "RECV_DATE"));
    m_dueDate->setDateText(text(job, "DUE_DATE"));
    m_nextDate->setDateText(text(job, "NEXT_DATE"));
    m_nextTime->setTimeText(text(job, "NEXT_TIME"));
    showText(m_nextServ, text(job, "NEXT_SERV"));
    // The technician and terms lists must show exactly the stored value, even one they do not
    // offer.
    showChoice(m_maker, text(job, "MAKER_NAME"));
    showChoice(m_custCre, text(job, "CUST_CRE"));
    // The register's name and address, or the job's own copy of the name
    // when the customer row is missing (and no earlier customer's address).
    if (customer.isEmpty()) {
        showText(m_custNo, text(job, "CUST_NO"));
        showText(m_custName, text(job, "CUST_NAME"));
        for (const BoxColumn& b : customerAddressBoxes())
            showText(b.box, QString());
        // The zip has no box; it is only kept in m_custZip.
        m_custZip.clear();
    } else {
        showCustomer(customer);
    }
    // The item boxes are filled from the job columns that share their names.
    for (const BoxColumn& b : QList<BoxColumn>{{m_serNo1, "SER_NO1"}, {m_type, "TYPE"}, {m_model, "MODEL"},
                                               {m_serNo2, "SER_NO2"}, {m_status, "STATUS"}, {m_damage, "DAMAGE"},
                                               {m_rem, "REM"}})
        showText(b.box, text(job, b.column));
    if (m_rem2)
        showText(m_rem2, text(job, "REM2"));
    showText(m_brand, text(job, "BRAND"));
    // PROCESS goes through setProcess, which clamps it to 0 to 2.
    setProcess(job.value(QStringLiteral("PROCESS")).toInt());
    // Only jobs of items the shop sold offer the search of its sales.
    m_soldItemJob = text(job, "TYPE_BUSINESS") == QLatin1String("1");
    m_soldItem->setVisible(m_soldItemJob);
    m_discount->setValue(job.value(QStringLiteral("DISCOUNT")).toDouble());
}

// Pairs each address and phone box with its column, so the job path and showCustomer fill the same
// boxes from either row.
QList<JobHeaderForm::BoxColumn> JobHeaderForm::customerAddressBoxes() const
{
    return {{m_add1, "CUST_ADD1"}, {m_add2, "CUST_ADD2"}, {m_add4, "CUST_ADD4"},
            {m_tel, "CUST_TEL"},   {m_mobile, "CUST_MOBILE"}};
}

void JobHeaderForm::showCustomer(const QSqlRecord& customer)
{
    showText(m_custNo, text(customer, "CUST_NO"));
    showText(m_custName, text(customer, "CUST_NAME"));
    for (const BoxColumn& b : customerAddressBoxes())
        showText(b.box, text(customer, b.column));
    // The zip is kept but not shown.
    m_custZip = text(customer, "CUST_ZIP");
}

// The terms list must show exactly the customer's terms, even ones it does not offer.
void JobHeaderForm::showTerms(const QString& terms) { showChoice(m_custCre, terms); }

void JobHeaderForm::clearAll()
{
    // Clears the customer and item as well, then the job number.
    clearForNewJob(false, false);
    m_servNo->clear();
}

void JobHeaderForm::clearForNewJob(bool keepCustomer, bool keepItem)
{
    // Every call resets the job's own fields. keepCustomer keeps the customer boxes and zip, and
    // keepItem keeps the item number, type, model and brand. The second number, condition, damage
    // and remarks are always cleared.
    m_soldItemJob = false;
    m_soldItem->setVisible(false);
    showChoice(m_maker, QString());
    for (DateBox* d : {m_servDate, m_evalDate, m_finiDate, m_recvDate, m_dueDate, m_nextDate})
        d->setDateText(QString());
    m_nextTime->setTimeText(QString());
    m_nextServ->clear();
    m_servNo->clear();
    // The terms come from the customer chosen for the new job.
    showChoice(m_custCre, QString());
    // The discount is reset as the text 0.
    m_discount->setText(QStringLiteral("0"));
    setProcess(0);
    if (!keepCustomer) {
        for (QLineEdit* box : {m_custNo, m_custName, m_add1, m_add2, m_add4, m_tel, m_mobile})
            box->clear();
        m_custZip.clear();
    }
    if (!keepItem) {
        for (QLineEdit* box : {m_serNo1, m_type, m_model})
            box->clear();
        m_brand->setCurrentText(QString());
    }
    for (QLineEdit* box : {m_serNo2, m_status, m_damage, m_rem})
        box->clear();
    if (m_rem2)
        m_rem2->clear();
}

jobheader::Header JobHeaderForm::header() const
{
    jobheader::Header h;
    h.servDate = m_servDate->dateText();
    h.evalDate = m_evalDate->dateText();
    h.finiDate = m_finiDate->dateText();
    h.recvDate = m_recvDate->dateText();
    h.dueDate = m_dueDate->dateText();
    h.nextDate = m_nextDate->dateText();
    h.nextTime = m_nextTime->timeText();
    h.nextServ = m_nextServ->text();
    h.makerName = m_maker->currentText();
    h.custCre = m_custCre->currentText();
    h.custNo = m_custNo->text();
    h.custName = m_custName->text();
    h.custAdd1 = m_add1->text();
    h.custAdd2 = m_add2->text();
    h.custAdd4 = m_add4->text();
    h.custTel = m_tel->text();
    h.custMobile = m_mobile->text();
    h.serNo1 = m_serNo1->text();
    h.type = m_type->text();
    h.brand = m_brand->currentText();
    h.model = m_model->text();
    h.serNo2 = m_serNo2->text();
    h.status = m_status->text();
    h.damage = m_damage->text();
    h.rem = m_rem->text();
    // Without the inspection box this field is empty.
    h.rem2 = m_rem2 ? m_rem2->text() : QString();
    // With no button checked, checkedId is -1, which is read as process 0.
    h.process = qMax(0, m_process->checkedId());
    h.discount = m_discount->value().value_or(-1); // not a number: refused at save
    return h;
}

void JobHeaderForm::chainEnterTo(QWidget* saveButton)
{
    // Continues the Enter chain after the item number through the item boxes, the inspection box
    // when it exists, the remarks and the discount, and ends on the given save button.
    QList<QWidget*> boxes = {m_type, m_brand, m_model, m_serNo2, m_status, m_damage};
    if (m_rem2)
        boxes << m_rem2;
    boxes << m_rem << m_discount << saveButton;
    keyflow::ChainEnter(boxes);
}

JobHeaderForm::BoxProblem JobHeaderForm::wrongBox() const
{
    // Appends the trimmed caption in quotes to the message, so the message names the box.
    auto named = [](const QString& message, const QString& caption) {
        return message + QStringLiteral(" ช่อง \"%1\"").arg(caption.trimmed());
    };
    // The intake date is needed; the others may stay blank.
    if (!IsThaiDate(m_servDate->dateText()))
        return {m_servDate, named(jobheader::DateWrong, m_servDateLabel->text())};
    // The other dates are checked only when not blank. The first bad one is returned together with
    // its box.
    const QList<std::pair<DateBox*, QString>> dates = {{m_evalDate, m_evalDateLabel->text()},
                                                       {m_finiDate, QStringLiteral("วันซ่อมเสร็จ")},
                                                       {m_recvDate, QStringLiteral("วันคืนสินค้า")},
                                                       {m_nextDate, QStringLiteral("วันนัดบริการครั้งต่อไป")}};
    for (const auto& [box, caption] : dates)
        if (!box->isBlank() && !IsThaiDate(box->dateText()))
            return {box, named(jobheader::DateWrong, caption)};
    // The time is checked even when empty; IsAppointmentTime decides whether an empty time passes.
    if (!jobheader::IsAppointmentTime(m_nextTime->timeText()))
        return {m_nextTime, jobheader::TimeWrong};
    // An empty problem means every box passed.
    return {};
}

void JobHeaderForm::setEditable(Editable what)
{
    m_editable = what;
    // Header mode opens all these boxes and every other mode closes them. The rules below then
    // reopen some boxes for the narrower modes, so their order after this loop matters.
    const QList<QLineEdit*> headerBoxes = {m_servDate, m_evalDate, m_finiDate, m_nextDate, m_nextTime, m_nextServ,
                                           m_custNo,   m_custName, m_add1,     m_add2,     m_add4,     m_tel,
                                           m_mobile,   m_serNo1,   m_type,     m_model,    m_serNo2,   m_status,
                                           m_damage,   m_rem,      m_discount};
    for (QLineEdit* box : headerBoxes)
        box->setReadOnly(what != Editable::Header);
    if (m_rem2)
        m_rem2->setReadOnly(what != Editable::Header);
    // The return date can be typed only in Return mode, not even in Header mode.
    m_recvDate->setReadOnly(what != Editable::Return);
    // Computed from the return date and terms; a document without a
    // return date (a quotation) takes the due date as typed.
    m_dueDate->setReadOnly(m_options.followsProgress || what != Editable::Header);
    // Finished mode opens only the finish date, besides Header.
    m_finiDate->setReadOnly(what != Editable::Header && what != Editable::Finished);
    // Appointment mode opens only the next date, time and purpose. The casts put the date and time
    // boxes into one list of line edits.
    for (QLineEdit* box : {static_cast<QLineEdit*>(m_nextDate), static_cast<QLineEdit*>(m_nextTime), m_nextServ})
        box->setReadOnly(what != Editable::Header && what != Editable::Appointment);
    // Technician mode opens only the technician list. Return mode opens the terms along with the
    // return date.
    m_maker->setEnabled(what == Editable::Header || what == Editable::Technician);
    m_custCre->setEnabled(what == Editable::Header || what == Editable::Return);
    m_brand->setEnabled(what == Editable::Header);
    m_pick->setEnabled(what == Editable::Header);
    m_soldItem->setEnabled(what == Editable::Header);
    for (QAbstractButton* b : m_process->buttons())
        b->setEnabled(what == Editable::Header);
    // The job number is typed only as the key while browsing, never while
    // a job is added or changed.
    m_servNo->setReadOnly(true);
    // Browsing, the None mode, gives the key box back to typing.
    if (what == Editable::None && m_keyBox)
        m_keyBox->setReadOnly(false);
}

void JobHeaderForm::setKeyBox(QLineEdit* box)
{
    // A null box is stored as having no key box.
    m_keyBox = box;
    if (box)
        box->setReadOnly(false);
}

void JobHeaderForm::setProcess(int process)
{
    // Out-of-range values are clamped: 5 checks button 2 and -1 checks button 0.
    if (QAbstractButton* b = m_process->button(qBound(0, process, 2)))
        b->setChecked(true);
}

void JobHeaderForm::setDiscountVisible(bool visible)
{
    // The discount box and its caption show or hide together.
    m_discount->setVisible(visible);
    m_discountLabel->setVisible(visible);
}

// A file that cannot be loaded gives a null pixmap and a blank picture.
void JobHeaderForm::setPicture(const QString& file) { m_picture->setPixmap(QPixmap(file)); }

void JobHeaderForm::copyItem(const QSqlRecord& job)
{
    // Copies the item description from an earlier job and clears the second number, condition and
    // damage. The item number is left as it is.
    m_type->setText(text(job, "TYPE"));
    m_brand->setCurrentText(text(job, "BRAND"));
    m_model->setText(text(job, "MODEL"));
    m_serNo2->clear();
    m_status->clear();
    m_damage->clear();
}

void JobHeaderForm::copySoldItem(const QSqlRecord& line, const QString& custNo)
{
    // Fills the item from a sales line. The customer code is replaced only when one is given.
    m_type->setText(text(line, "PRO_NAME"));
    m_brand->setCurrentText(text(line, "PRO_BRAND"));
    m_model->setText(text(line, "PRO_MODEL"));
    m_serNo1->setText(text(line, "ATTRIB"));
    if (!custNo.isEmpty())
        m_custNo->setText(custNo);
}
