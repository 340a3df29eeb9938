/*
 * Shows and edits the shop's reference row in the shopsys table: name, tax number, address,
 * contacts, a PromptPay target, and which documents print the payment QR. The constructor creates
 * one line edit per Fields entry and one two-way choice per QrDocuments entry. It keys them by
 * column name in m_boxes and m_choices, and lets an EditState enable them only in Edit mode.
 * refresh copies the first shopsys row into those widgets by column name. edit remembers the
 * current OF_NO. save checks the input, updates every column of the row with that remembered
 * number in one transaction, republishes the shop record and refreshes. save does nothing unless
 * edit has put the screen in Edit mode.
 */
#include "settings/TRef_Office_Sql.h"
#include "ui/SettingsWidgets.h"
#include "ui/Failures.h"
#include "common/Globals.h"
#include "common/PromptPay.h"
#include "common/ShopIdentity.h"
#include "data/Schema.h"
#include "common/Dialogs.h"
#include "ui/EditState.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSqlRecord>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Every read and write uses this table, and boxes with a limit of 0 take their maximum length from
// its column widths.
const QString Table = QStringLiteral("shopsys");

// One text column shown as a labelled line edit; its column name is also the box's object name and
// its key in m_boxes.
struct Field {
    const char* column;
    const char* label;
    // A nonzero limit overrides the schema; for example, OF_ZIP accepts 5 characters whatever its
    // column allows.
    int limit; // characters the box takes; 0 = the column's width
};

// In the order Enter moves through them.
const Field Fields[] = {
    {"OF_NAME", "ชื่อสถานประกอบการ", 0}, {"OF_TAXID", "เลขประจำตัวผู้เสียภาษี", 0},
    {"OF_ADD1", "ที่อยู่", 80},           {"OF_ADD2", "", 80},
    {"OF_ADD4", "จังหวัด", 40},          {"OF_ZIP", "รหัสไปรษณีย์", 5},
    {"OF_TEL", "โทร.", 0},               {"OF_MOBILE", "มือถือ", 0},
    {"OF_FAX", "แฟกซ์", 0},             {"OF_EMAIL", "E-Mail", 0},
    // Dashes and blanks may be typed between the digits; the digits alone are kept.
    {"PROMPTPAY_ID", "พร้อมเพย์ (QR รับเงิน)", 20},
};

// Kept by name because the constructor sizes this box specially and save replaces its typed text
// with the parsed digits.
const QString PromptPayColumn = QStringLiteral("PROMPTPAY_ID");
// The documents that may carry the payment QR, each "0" or "1".
const struct {
    // Also the key in m_choices; refresh feeds the stored value to setStored and save writes back
    // storedText.
    const char* column;
    const char* title;
} QrDocuments[] = {{"PROMPTPAY_SLIP", "QR บนใบคืน"},
                   {"PROMPTPAY_BILL", "QR บนใบวางบิล"},
                   {"PROMPTPAY_RECEIPT", "QR บนใบเสร็จ"}};
} // namespace

TRef_Office_Sql::TRef_Office_Sql(QWidget* parent)
    : ScreenWindow(QStringLiteral("TRef_Office_Sql"), parent), m_state(new EditState(this)), m_logo(new QLabel(this))
{
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ"));

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* editAction = bar->addAction(QStringLiteral("แ&ก้ไข"), this, &TRef_Office_Sql::edit);
    QAction* cancelAction = bar->addAction(QStringLiteral("&ยกเลิก"), this, &TRef_Office_Sql::cancel);
    QAction* saveAction = bar->addAction(QStringLiteral("&บันทึก"), this, &TRef_Office_Sql::save);
    QAction* refreshAction = bar->addAction(QStringLiteral("Refresh"), this, &TRef_Office_Sql::refresh);
    QAction* closeAction = bar->addAction(QStringLiteral("เลิก"), this, &ScreenWindow::closeScreen);
    // Each action is named after its own caption text, mnemonic marker included.
    for (QAction* a : bar->actions())
        a->setObjectName(a->text());

    auto* page = new QGridLayout;
    page->setHorizontalSpacing(8);
    // chain holds only the field boxes, for Enter navigation; editors also gets the QR choice
    // groups, so Edit mode enables both kinds.
    QList<QLineEdit*> chain;
    QList<QWidget*> editors;
    int row = 0;
    for (const Field& f : Fields) {
        const QString column = QLatin1String(f.column);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(column);
        // For example, OF_ADD1 allows 80 characters, while OF_NAME allows as many as its shopsys
        // column is wide.
        edit->setMaxLength(f.limit > 0 ? f.limit : schema::TextWidth(Table, column));
        // Short codes get fixed widths; free text boxes get at least 380 pixels.
        if (column == QLatin1String("OF_ZIP"))
            edit->setFixedWidth(80);
        else if (column == QLatin1String("OF_TAXID") || column == PromptPayColumn)
            edit->setFixedWidth(160);
        else
            edit->setMinimumWidth(380);
        // Each field takes one grid row, with its label right-aligned in column 0 and its box in
        // column 1.
        page->addWidget(new QLabel(QString::fromUtf8(f.label), this), row, 0, Qt::AlignRight);
        page->addWidget(edit, row, 1, Qt::AlignLeft);
        m_boxes.insert(column, edit);
        chain << edit;
        editors << edit;
        ++row;
    }
    // The PromptPay target is printed for every customer to read: the
    // screen says so where it is typed.
    auto* warning = new QLabel(QStringLiteral("เลขพร้อมเพย์นี้จะพิมพ์อยู่ใน QR รับเงินบนเอกสารที่เลือกไว้\n"
                                              "ลูกค้าทุกคนที่ได้รับเอกสารจะเห็นเลขนี้\n"
                                              "ใส่เบอร์มือถือ 10 หลัก เลขประจำตัว 13 หลัก หรือเลขอีวอลเล็ต 15 หลัก\n"
                                              "เว้นว่างไว้ถ้าไม่ต้องการพิมพ์ QR"),
                               this);
    warning->setObjectName(QStringLiteral("promptpay.warning"));
    // Takes the row after the last field in the box column, so it sits right under the PromptPay
    // box, the last entry of Fields.
    page->addWidget(warning, row++, 1);
    auto* qrDocuments = new QHBoxLayout;
    for (const auto& d : QrDocuments) {
        const QString column = QLatin1String(d.column);
        // Two choices with the first one as the default; their stored form is what the QR columns
        // keep.
        auto* group = new ChoiceGroup(QString::fromUtf8(d.title), {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0,
                                      this, false);
        group->setObjectName(column);
        m_choices.insert(column, group);
        editors << group;
        qrDocuments->addWidget(group);
    }
    // The stretch keeps the three groups packed to the left.
    qrDocuments->addStretch();
    page->addLayout(qrDocuments, row++, 1);

    // The branch code: kept with the row, never edited.
    auto* branch = new QLineEdit(this);
    // The hidden branch box is in m_boxes, so refresh fills it and save writes it back as OF_NO.
    // It is in neither editors nor chain, so it is never enabled or reached by Enter.
    branch->setObjectName(QStringLiteral("OF_NO"));
    branch->setMaxLength(2);
    branch->setEnabled(false);
    branch->hide();
    m_boxes.insert(QStringLiteral("OF_NO"), branch);

    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setFixedSize(99, 99);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setToolTip(QStringLiteral("ต้องการให้รูปใดปรากฏบนใบสำคัญ ให้เก็บรูปนั้นไว้ในโฟลเดอร์ข้อมูล ชื่อแฟ้ม logo.bmp"));
    // The logo spans grid rows 0 to 3 in a third column, beside the first fields.
    page->addWidget(m_logo, 0, 2, 4, 1, Qt::AlignTop | Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(bar);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(12, 8, 12, 0);
    inner->addLayout(page);
    layout->addLayout(inner);

    ChainEnter(chain);
    m_state->addNormalCommands({editAction, refreshAction, closeAction});
    m_state->addEditingCommands({cancelAction, saveAction});
    m_state->addEditors(editors);
    // Starts in Normal mode, so every box is read-only until Edit is pressed.
    m_state->setMode(EditState::Mode::Normal);
}

// Loading waits for the first activation, so building the screen touches neither the database nor
// the data folder.
void TRef_Office_Sql::firstActivation()
{
    PlaceFixedChildWindow(this, 40, 2);
    showLogo();
    refresh();
}

void TRef_Office_Sql::showLogo()
{
    // If logo.bmp is missing from the data folder or cannot be read, the pixmap is null and the
    // frame is left empty.
    QPixmap logo(DataFolder + QStringLiteral("logo.bmp"));
    if (logo.isNull())
        m_logo->clear();
    else
        m_logo->setPixmap(logo.scaled(m_logo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TRef_Office_Sql::refresh()
{
    // If the table has no row, the record stays empty and every box gets the text of an invalid
    // value, which is an empty string.
    QSqlRecord shop;
    try {
        // Only the first row is read; any further rows are ignored.
        QSqlQuery query = db::Run(connection(), QStringLiteral("select * from shopsys"));
        if (query.next())
            shop = query.record();
    } catch (const db::Error& e) {
        failures::Show(QStringLiteral("ไม่สามารถอ่านข้อมูลสถานประกอบการได้ตอนนี้ กรุณาลองใหม่อีกครั้ง..."), e);
        // On a read failure the widgets keep whatever they showed before.
        return;
    }
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(shop.value(it.key()).toString());
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        it.value()->setStored(shop.value(it.key()));
}

void TRef_Office_Sql::edit()
{
    m_state->setMode(EditState::Mode::Edit);
    // The where clause of the update uses this remembered number, since the same statement also
    // writes OF_NO from the box.
    m_oldOfNo = m_boxes.value(QStringLiteral("OF_NO"))->text();
    m_boxes.value(QStringLiteral("OF_NAME"))->setFocus();
}

void TRef_Office_Sql::cancel()
{
    // The typed texts stay visible until the next Refresh; nothing is written.
    m_state->setMode(EditState::Mode::Normal);
}

void TRef_Office_Sql::save()
{
    // The name is stored trimmed, so " Shop " is saved as "Shop".
    const QString name = m_boxes.value(QStringLiteral("OF_NAME"))->text().trimmed();
    if (name.isEmpty()) {
        Dialogs().info(QStringLiteral("ไม่มีข้อมูลรหัส ... "));
        m_boxes.value(QStringLiteral("OF_TAXID"))->setFocus();
        return;
    }
    // This returns silently when save is triggered outside Edit mode.
    if (m_state->mode() != EditState::Mode::Edit)
        return;
    // Only a target a bank app can pay is kept, as its digits alone.
    const Outcome<std::optional<promptpay::Target>> target = promptpay::ReadTarget(m_boxes.value(PromptPayColumn)->text());
    // A failed read keeps the screen in Edit mode with focus on the PromptPay box; a blank box
    // reads as ok with no target.
    if (!target.ok()) {
        Dialogs().info(target.message);
        m_boxes.value(PromptPayColumn)->setFocus();
        return;
    }

    // The map is filled from every box, including hidden OF_NO, and then the name and PromptPay
    // entries are overwritten with their cleaned forms.
    QVariantMap values;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        values.insert(it.key(), it.value()->text());
    values.insert(QStringLiteral("OF_NAME"), name);
    // No target is stored as an empty string, which the on-screen warning says means no QR is
    // printed.
    values.insert(PromptPayColumn, target.value ? target.value->digits : QString());
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        values.insert(it.key(), it.value()->storedText());
    try {
        // Widths are checked before the transaction opens.
        db::CheckWidths(Table, values);
        db::WriteTransaction transaction(connection());
        // A single statement sets all fifteen columns of the row that matches the OF_NO remembered
        // by edit.
        db::ExecTouching(connection(),
                         QStringLiteral("update shopsys set OF_NAME = :pof_name, OF_NO = :pof_no,"
                                        " OF_TAXID = :pof_taxid, OF_ADD1 = :pof_add1, OF_ADD2 = :pof_add2,"
                                        " OF_ADD4 = :pof_add4, OF_ZIP = :pof_zip, OF_TEL = :pof_tel,"
                                        " OF_MOBILE = :pof_mobile, OF_FAX = :pof_fax, OF_EMAIL = :pof_email,"
                                        " PROMPTPAY_ID = :ppromptpay_id, PROMPTPAY_SLIP = :ppromptpay_slip,"
                                        " PROMPTPAY_BILL = :ppromptpay_bill, PROMPTPAY_RECEIPT = :ppromptpay_receipt"
                                        " where OF_NO = :pmOld_Of_No"),
                         {{QStringLiteral(":pof_name"), name},
                          {QStringLiteral(":pof_no"), values.value(QStringLiteral("OF_NO"))},
                          {QStringLiteral(":pof_taxid"), values.value(QStringLiteral("OF_TAXID"))},
                          {QStringLiteral(":pof_add1"), values.value(QStringLiteral("OF_ADD1"))},
                          {QStringLiteral(":pof_add2"), values.value(QStringLiteral("OF_ADD2"))},
                          {QStringLiteral(":pof_add4"), values.value(QStringLiteral("OF_ADD4"))},
                          {QStringLiteral(":pof_zip"), values.value(QStringLiteral("OF_ZIP"))},
                          {QStringLiteral(":pof_tel"), values.value(QStringLiteral("OF_TEL"))},
                          {QStringLiteral(":pof_mobile"), values.value(QStringLiteral("OF_MOBILE"))},
                          {QStringLiteral(":pof_fax"), values.value(QStringLiteral("OF_FAX"))},
                          {QStringLiteral(":pof_email"), values.value(QStringLiteral("OF_EMAIL"))},
                          {QStringLiteral(":ppromptpay_id"), values.value(PromptPayColumn)},
                          {QStringLiteral(":ppromptpay_slip"), values.value(QStringLiteral("PROMPTPAY_SLIP"))},
                          {QStringLiteral(":ppromptpay_bill"), values.value(QStringLiteral("PROMPTPAY_BILL"))},
                          {QStringLiteral(":ppromptpay_receipt"), values.value(QStringLiteral("PROMPTPAY_RECEIPT"))},
                          {QStringLiteral(":pmOld_Of_No"), m_oldOfNo}});
        // Commit is reached only if the width check and the update both return normally.
        transaction.commit();
    } catch (const db::Error& e) {
        // After a failed save the screen stays in Edit mode, so the typed values can be corrected
        // and saved again.
        failures::Show(db::SaveFailedMessage, e);
        return;
    }
    // The main window's title and the documents use the new name at once.
    auto saved = [&values](const char* column) { return values.value(QLatin1String(column)).toString(); };
    SetShopRecord({name, saved("OF_ADD1"), saved("OF_ADD2"), saved("OF_ADD4"), saved("OF_ZIP"), saved("OF_TEL")});
    // Re-reading shows what was actually stored; for example, the PromptPay box then holds the
    // digits only, without dashes or blanks.
    refresh();
    // Normal mode is restored only after a successful write and re-read.
    m_state->setMode(EditState::Mode::Normal);
}
