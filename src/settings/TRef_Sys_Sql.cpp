/*
 * Edits the service settings: the single sevrsys row that holds document prefixes, print layouts,
 * titles, remarks, tax system, print offsets and the cash-drawer port, plus the shopsys row OF_NO
 * '0' columns that mirror some of those choices. Text boxes and choice groups are kept in two
 * hashes keyed by the column they edit, so reload() and save() can walk them generically.
 * EditState switches the toolbar between Edit/Refresh/Close and Cancel/Save and turns the editors
 * on or off. The usual cycle is edit() to reload and unlock, then save() to check prefixes and
 * offsets, write both tables in one transaction, reload and relock. Closing the screen warns once
 * that a restart is needed.
 */
#include "settings/TRef_Sys_Sql.h"
#include "ui/SettingsWidgets.h"
#include "data/Schema.h"
#include "common/Dialogs.h"
#include "ui/EditState.h"
#include "ui/Failures.h"
#include "ui/NumberBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSqlRecord>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString PrefixMessage = QStringLiteral("รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก...");
const QString UpdateMessage = QStringLiteral("ไม่สามารถ UPDATE ข้อมูลตอนนี้ได้ กรุณาทำรายการนี้ใหม่...");
const QString RestartMessage = QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล...");
const QString OffsetMessage =
    QStringLiteral("ระยะการพิมพ์ \"%1\" ต้องเป็นตัวเลขมิลลิเมตร เช่น 0 หรือ 2.5 กรุณาแก้ไขแล้วบันทึกใหม่...");
const QString TopCaption = QStringLiteral("ด้านบน ( 0 - 20 )");
const QString LeftCaption = QStringLiteral("ด้านซ้าย ( 0 - 20)");
const QString ShopPrefix3 = QStringLiteral("shop.PREFIX3");
const QString ShopPrefix4 = QStringLiteral("shop.PREFIX4");

// Formats an offset without trailing zeros or padding: 2.50 becomes "2.5" and 0 becomes "0".
QString shortest(double number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); }

// Yields the first row of the query, or an empty record when there is none, so callers read blank
// values instead of failing. Query errors surface as db::Error from db::Run.
QSqlRecord firstRow(const db::Connection& connection, const QString& sql)
{
    QSqlQuery query = db::Run(connection, sql);
    return query.next() ? query.record() : QSqlRecord();
}
} // namespace

TRef_Sys_Sql::TRef_Sys_Sql(QWidget* parent)
    : ScreenWindow(QStringLiteral("TRef_Sys_Sql"), parent), m_state(new EditState(this))
{
    setWindowTitle(QStringLiteral(" ระบบการทำงาน"));

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* editAction = bar->addAction(QStringLiteral("แ&ก้ไข"), this, &TRef_Sys_Sql::edit);
    QAction* cancelAction = bar->addAction(QStringLiteral("&ยกเลิก"), this, &TRef_Sys_Sql::cancel);
    QAction* saveAction = bar->addAction(QStringLiteral("บัน&ทึก"), this, &TRef_Sys_Sql::save);
    QAction* refreshAction = bar->addAction(QStringLiteral("Refresh"), this, &TRef_Sys_Sql::reload);
    refreshAction->setVisible(false);
    QAction* closeAction = bar->addAction(QStringLiteral("เ&ลิก"), this, &ScreenWindow::closeScreen);
    // Each action's object name becomes its caption, mnemonic ampersand included.
    for (QAction* a : bar->actions())
        a->setObjectName(a->text());

    QList<QWidget*> editors;
    // The box's maximum length comes from the schema width of the column it stores into. A width
    // of 0 leaves the box free to stretch, as the remark boxes do. Each box is also added to the
    // editors that EditState locks and unlocks.
    auto makeBox = [&](const QString& key, const QString& table, const QString& column, int width) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(key);
        edit->setMaxLength(schema::TextWidth(table, column));
        if (width > 0)
            edit->setFixedWidth(width);
        m_boxes.insert(key, edit);
        editors << edit;
        return edit;
    };
    // Choices stand one under the other, but two short ones side by side.
    auto makeChoice = [&](const QString& column, const QString& title, const QStringList& items, int offset,
                          bool sideBySide = false) {
        auto* group = new ChoiceGroup(title, items, offset, this, !sideBySide);
        group->setObjectName(column);
        m_choices.insert(column, group);
        editors << group;
        return group;
    };

    // Left column: which printed layout each service document uses.
    auto* left = new QVBoxLayout;
    left->addWidget(makeChoice(QStringLiteral("PAPER"), QStringLiteral(" รูปแบบใบสำคัญรับ"),
                               {QStringLiteral("แบบที่ 1 มีสถานที่"), QStringLiteral("แบบที่ 2"),
                                QStringLiteral("แบบที่ 3 มีสถานที่"), QStringLiteral("แบบที่ 4"),
                                QStringLiteral("แบบที่ 5 มีแผนที่")},
                               1));
    left->addWidget(makeChoice(QStringLiteral("PAPER1"), QStringLiteral(" รูปแบบใบสำคัญคืน"),
                               {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2"), QStringLiteral("แบบที่ 3 "),
                                QStringLiteral("แบบที่ 4"), QStringLiteral("แบบที่ 5 (ใบแจ้งหนี้)")},
                               1));
    left->addWidget(makeChoice(QStringLiteral("PRN_JOB"), QStringLiteral("  รูปแบบใบงาน  "),
                               {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2")}, 0, true));
    left->addStretch();

    // Second column: number prefixes and document titles.
    auto* prefixes = new QGroupBox(QStringLiteral("หมาดนำหน้าใบสำคัญ  ( จำนวน 4 หลัก )"), this);
    auto* prefixGrid = new QGridLayout(prefixes);
    // Keys with the "shop." prefix are read from shopsys by reload(); the other keys are sevrsys
    // columns of the same name.
    const struct { QString key, table, column, label; } prefixRows[] = {
        {ShopPrefix3, QStringLiteral("shopsys"), QStringLiteral("PREFIX3"), QStringLiteral("ใบนำเข้าอะไหล่ (เหมาจ่าย)")},
        {ShopPrefix4, QStringLiteral("shopsys"), QStringLiteral("PREFIX4"), QStringLiteral("ใบนำเข้าอะไหล่ (มูลค่าเพิ่ม)")},
        {QStringLiteral("PREFIX1"), QStringLiteral("sevrsys"), QStringLiteral("PREFIX1"), QStringLiteral("ใบรับซ่อม / ใบคืน (เหมาจ่าย)")},
        {QStringLiteral("PREFIX2"), QStringLiteral("sevrsys"), QStringLiteral("PREFIX2"), QStringLiteral("ใบรับซ่อม / ใบคืน (มูลค่าเพิ่ม)")},
        {QStringLiteral("PREF_JOB"), QStringLiteral("sevrsys"), QStringLiteral("PREF_JOB"), QStringLiteral("ใบงาน")},
    };
    int row = 0;
    for (const auto& p : prefixRows) {
        prefixGrid->addWidget(new QLabel(p.label, this), row, 0);
        prefixGrid->addWidget(makeBox(p.key, p.table, p.column, 60), row, 1);
        // A fixed, read-only sample of the number format beside each prefix. It takes no focus, so
        // Enter and Tab skip it.
        auto* sample = new QLineEdit(QStringLiteral("x000001"), this);
        sample->setObjectName(p.key + QStringLiteral(".sample"));
        sample->setReadOnly(true);
        sample->setFocusPolicy(Qt::NoFocus);
        sample->setFixedWidth(70);
        prefixGrid->addWidget(sample, row, 2);
        ++row;
    }
    auto* titles = new QGroupBox(QStringLiteral("  คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ  "), this);
    auto* titleGrid = new QGridLayout(titles);
    const QStringList titleLabels = {QStringLiteral("ใบรับ"), QStringLiteral("ใบเสร็จ/ใบคืน"),
                                     QStringLiteral("ใบเสร็จ/ใบกำกับ")};
    for (int i = 0; i < titleLabels.size(); ++i) {
        const QString column = QStringLiteral("LINE%1").arg(i + 1);
        titleGrid->addWidget(new QLabel(titleLabels.at(i), this), i, 0);
        titleGrid->addWidget(makeBox(column, QStringLiteral("sevrsys"), column, 240), i, 1);
    }

    auto* offsets = new QGroupBox(QStringLiteral("  ตั้งระยะการพิมพ์     "), this);
    auto* offsetRows = new QGridLayout(offsets);
    m_top = new NumberBox(this);
    m_left = new NumberBox(this);
    m_top->setObjectName(QStringLiteral("PRN_TOP"));
    m_left->setObjectName(QStringLiteral("PRN_LEFT"));
    // The offset boxes are registered in m_boxes under PRN_TOP and PRN_LEFT, so reload() fills
    // them with the other boxes, and its "PRN_" branch formats them as numbers.
    for (NumberBox* n : {m_top, m_left}) {
        n->setFixedWidth(60);
        n->setMaxLength(12);
        m_boxes.insert(n->objectName(), n);
        editors << n;
    }
    offsetRows->addWidget(new QLabel(TopCaption, this), 0, 0);
    offsetRows->addWidget(m_top, 0, 1);
    offsetRows->addWidget(new QLabel(LeftCaption, this), 1, 0);
    offsetRows->addWidget(m_left, 1, 1);
    offsetRows->setColumnStretch(2, 1);

    auto* drawer = new QGroupBox(this);
    auto* drawerRows = new QGridLayout(drawer);
    drawerRows->addWidget(new QLabel(QStringLiteral("ลิ้นชักเก็บเงิน ต่อที่ COMPORT 0 - 8"), this), 0, 0, 1, 3);
    drawerRows->addWidget(makeBox(QStringLiteral("COM_PORT"), QStringLiteral("sevrsys"), QStringLiteral("COM_PORT"), 30), 1, 0);
    drawerRows->addWidget(new QLabel(QStringLiteral("COM1 - COM8  / 0=ไม่ใช้"), this), 1, 1);
    drawerRows->setColumnStretch(2, 1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(prefixes);
    middle->addWidget(titles);
    middle->addStretch();

    // Third column: print offsets, cash drawer and the kind of repairs.
    auto* third = new QVBoxLayout;
    third->addWidget(offsets);
    third->addWidget(drawer);
    third->addWidget(makeChoice(QStringLiteral("CATAGORY"), QStringLiteral("  ประเภทการซ่อม  "),
                                {QStringLiteral("รถยนต์ จักรยานยนต์"), QStringLiteral("แอร์ เครื่องเย็น"),
                                 QStringLiteral("อื่น ๆ คอมฯ เครื่องไฟฟ้า ")},
                                0));
    third->addStretch();

    // Right column: printing and the tax system.
    auto* right = new QVBoxLayout;
    right->addWidget(makeChoice(QStringLiteral("BLANK"), QStringLiteral("การพิมพ์ใบสำคัญ"),
                                {QStringLiteral("บนกระดาษเปล่า"), QStringLiteral("บนแบบฟอร์ม")}, 0));
    right->addWidget(makeChoice(QStringLiteral("PRN_BARCODE"), QStringLiteral(" พิมพ์บาร์โค๊ดบนใบสำคัญ"),
                                {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0, true));
    right->addWidget(makeChoice(QStringLiteral("LOGO"), QStringLiteral("พิมพ์โลโก้บนใบสำคัญ"),
                                {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0, true));
    right->addWidget(makeChoice(QStringLiteral("F_PER1"), QStringLiteral("  ระบบภาษี  "),
                                {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}, 0, true));
    right->addWidget(makeChoice(QStringLiteral("TYPE_VAT"), QStringLiteral("  รูปแบบภาษี  "),
                                {QStringLiteral("EXT"), QStringLiteral("INC")}, 0, true));
    right->addStretch();

    // Bottom: the remarks printed at the foot of the documents.
    auto* remarks = new QGridLayout;
    const QStringList remarkLabels = {
        QStringLiteral(" ข้อความที่ปรากฏในหมายเหตุ ใบรับ (100 ตัว) ซึ่งกำหนดได้เอง เช่น"),
        QStringLiteral(" ข้อความที่ปรากฏในหมายเหตุ ใบคืน (100 ตัว) "),
        QStringLiteral(" ข้อความที่ปรากฏในหมายเหตุ ใบเสนอราคา (100 ตัว) ")};
    for (int i = 0; i < remarkLabels.size(); ++i) {
        const QString column = QStringLiteral("REMARK%1").arg(i + 1);
        remarks->addWidget(new QLabel(remarkLabels.at(i), this), i, 0);
        remarks->addWidget(makeBox(column, QStringLiteral("sevrsys"), column, 0), i, 1);
    }
    remarks->setColumnStretch(1, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(third);
    columns->addLayout(right);
    // The page scrolls where the main window is too small to show it whole.
    auto* page = new QWidget(this);
    auto* inner = new QVBoxLayout(page);
    inner->setContentsMargins(10, 6, 10, 6);
    inner->addLayout(columns);
    inner->addLayout(remarks);
    auto* scroll = new WholeContentScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(scroll);

    // Enter walks the text boxes from the remarks through the prefixes,
    // titles, offsets and port.
    QList<QLineEdit*> order;
    // These keys must match the m_boxes keys exactly. A key that is not there would put a null
    // pointer into the chain.
    for (const char* key : {"REMARK1", "REMARK2", "REMARK3", "shop.PREFIX3", "shop.PREFIX4", "PREFIX1", "PREFIX2",
                            "PREF_JOB", "LINE1", "LINE2", "LINE3", "PRN_TOP", "PRN_LEFT", "COM_PORT"})
        order << m_boxes.value(QLatin1String(key));
    ChainEnter(order);

    // Refresh stays hidden, but it is listed with the normal commands so EditState enables it only
    // outside Edit mode.
    m_state->addNormalCommands({editAction, refreshAction, closeAction});
    m_state->addEditingCommands({cancelAction, saveAction});
    m_state->addEditors(editors);
    m_state->setMode(EditState::Mode::Normal);
}

// Places the screen, then loads the row so the first view shows stored values, with the cursor in
// the first remark.
void TRef_Sys_Sql::firstActivation()
{
    PlaceFixedChildWindow(this, 3, 2);
    reload();
    m_boxes.value(QStringLiteral("REMARK1"))->setFocus();
}

// Reads sevrsys and shop row '0'. If either query fails, the message is shown and every control
// keeps what it had. Choice groups take the sevrsys value named by their key. Boxes with the
// "shop." prefix take the shopsys column after the prefix. PRN_TOP and PRN_LEFT are formatted as
// numbers, so a stored null becomes "0". PRN_JOB and PRN_BARCODE are choice groups, not boxes, so
// the number branch never sees them. Every other box takes the sevrsys text. m_servNo keeps the
// row key that save() later matches on.
void TRef_Sys_Sql::reload()
{
    QSqlRecord service;
    QSqlRecord shop;
    try {
        service = firstRow(connection(), QStringLiteral("select * from sevrsys"));
        shop = firstRow(connection(), QStringLiteral("select * from shopsys where OF_NO = '0'"));
    } catch (const db::Error& e) {
        failures::Show(QStringLiteral("ไม่สามารถอ่านข้อมูลระบบการทำงานได้ตอนนี้ กรุณาลองใหม่อีกครั้ง..."), e);
        return;
    }
    m_servNo = service.value(QStringLiteral("SERV_NO")).toString();
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        it.value()->setStored(service.value(it.key()));
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("shop.")))
            it.value()->setText(shop.value(it.key().mid(5)).toString());
        else if (it.key().startsWith(QLatin1String("PRN_")))
            it.value()->setText(shortest(service.value(it.key()).toDouble()));
        else
            it.value()->setText(service.value(it.key()).toString());
    }
}

// Reloads after entering Edit mode, so editing always starts from the stored row and not from text
// left over after a cancel.
void TRef_Sys_Sql::edit()
{
    m_state->setMode(EditState::Mode::Edit);
    reload();
}

void TRef_Sys_Sql::cancel()
{
    // Nothing is written and the controls keep what was typed.
    m_state->setMode(EditState::Mode::Normal);
}

// Validates the form and writes it, then reloads and leaves Edit mode. On any failed check or
// database error it returns while still in Edit mode, with the typed values intact.
void TRef_Sys_Sql::save()
{
    // Job numbers and parts-intake numbers are the prefix + a type digit + a
    // 6-digit running number: a prefix of another length breaks numbering
    // (and the reports that read the type digit at place 5).
    auto prefix = [this](const QString& key) { return m_boxes.value(key)->text().trimmed(); };
    // Prefixes are compared after trimming, so " AB12 " passes and is stored as "AB12", while
    // "AB1" shows PrefixMessage and puts the focus on that box. PREF_JOB is not checked here; it
    // is saved as typed.
    for (const QString& key : {QStringLiteral("PREFIX1"), QStringLiteral("PREFIX2"), ShopPrefix3, ShopPrefix4}) {
        if (prefix(key).size() != PrefixLength) {
            Dialogs().info(PrefixMessage);
            m_boxes.value(key)->setFocus();
            return;
        }
    }
    // Nothing is written outside Edit mode, even when every prefix passes.
    if (m_state->mode() != EditState::Mode::Edit)
        return;

    auto text = [this](const QString& key) { return m_boxes.value(key)->text(); };
    auto chosen = [this](const QString& column) { return m_choices.value(column)->storedText(); };
    const std::optional<double> top = m_top->value();
    const std::optional<double> left = m_left->value();

    // The keys are sevrsys column names. PAPER, PAPER1, BLANK and LOGO are stored as integers; the
    // other choices keep the choice group's stored text. A QVariantMap is ordered by key, so the
    // SET clause is built in alphabetical column order.
    const QVariantMap service = {
        {QStringLiteral("PAPER"), chosen(QStringLiteral("PAPER")).toInt()},
        {QStringLiteral("PAPER1"), chosen(QStringLiteral("PAPER1")).toInt()},
        {QStringLiteral("CATAGORY"), chosen(QStringLiteral("CATAGORY"))},
        {QStringLiteral("F_PER1"), chosen(QStringLiteral("F_PER1"))},
        {QStringLiteral("TYPE_VAT"), chosen(QStringLiteral("TYPE_VAT"))},
        {QStringLiteral("REMARK1"), text(QStringLiteral("REMARK1"))},
        {QStringLiteral("REMARK2"), text(QStringLiteral("REMARK2"))},
        {QStringLiteral("REMARK3"), text(QStringLiteral("REMARK3"))},
        {QStringLiteral("PREFIX1"), prefix(QStringLiteral("PREFIX1"))},
        {QStringLiteral("PREFIX2"), prefix(QStringLiteral("PREFIX2"))},
        {QStringLiteral("PREF_JOB"), text(QStringLiteral("PREF_JOB"))},
        {QStringLiteral("PREFIX3"), prefix(ShopPrefix3)},
        {QStringLiteral("PREFIX4"), prefix(ShopPrefix4)},
        {QStringLiteral("BLANK"), chosen(QStringLiteral("BLANK")).toInt()},
        {QStringLiteral("LOGO"), chosen(QStringLiteral("LOGO")).toInt()},
        {QStringLiteral("LINE1"), text(QStringLiteral("LINE1"))},
        {QStringLiteral("LINE2"), text(QStringLiteral("LINE2"))},
        {QStringLiteral("LINE3"), text(QStringLiteral("LINE3"))},
        {QStringLiteral("PRN_TOP"), top.value_or(0.0)},
        {QStringLiteral("PRN_LEFT"), left.value_or(0.0)},
        {QStringLiteral("PRN_BARCODE"), chosen(QStringLiteral("PRN_BARCODE"))},
        {QStringLiteral("PRN_JOB"), chosen(QStringLiteral("PRN_JOB"))},
        {QStringLiteral("COM_PORT"), text(QStringLiteral("COM_PORT"))},
    };
    // The shopsys copies come from the same values: HAVE_VAT takes the F_PER1 tax-system choice,
    // and PREFIX3, PREFIX4, TYPE_VAT and COM_PORT repeat the sevrsys values.
    const QVariantMap shop = {
        {QStringLiteral("HAVE_VAT"), service.value(QStringLiteral("F_PER1"))},
        {QStringLiteral("TYPE_VAT"), service.value(QStringLiteral("TYPE_VAT"))},
        {QStringLiteral("PREFIX3"), service.value(QStringLiteral("PREFIX3"))},
        {QStringLiteral("PREFIX4"), service.value(QStringLiteral("PREFIX4"))},
        {QStringLiteral("COM_PORT"), service.value(QStringLiteral("COM_PORT"))},
    };

    // A mistyped offset is the clerk's to mend, not a database failure:
    // name the box and put the focus there.
    const struct {
        NumberBox* box;
        bool number;
        const QString& caption;
    } offsetBoxes[] = {{m_top, top.has_value(), TopCaption}, {m_left, left.has_value(), LeftCaption}};
    for (const auto& o : offsetBoxes) {
        if (!o.number) {
            Dialogs().info(OffsetMessage.arg(o.caption));
            o.box->setFocus();
            o.box->selectAll();
            return;
        }
    }
    try {
        // The width checks run before the transaction, so an over-long value fails without
        // touching either table.
        db::CheckWidths(QStringLiteral("sevrsys"), service);
        db::CheckWidths(QStringLiteral("shopsys"), shop);
        db::WriteTransaction transaction(connection());
        QVariantMap serviceParams;
        QStringList serviceSet;
        // Each column gets a named parameter made from its lowercased name, for example "PAPER =
        // :ppaper" bound to the PAPER value.
        for (auto it = service.cbegin(); it != service.cend(); ++it) {
            serviceSet << QStringLiteral("%1 = :p%2").arg(it.key(), it.key().toLower());
            serviceParams.insert(QStringLiteral(":p") + it.key().toLower(), it.value());
        }
        // The row is matched on the SERV_NO read by the last reload, not on anything the user can
        // edit.
        serviceParams.insert(QStringLiteral(":pserv_no_old"), m_servNo);
        db::ExecTouching(connection(),
                         QStringLiteral("update sevrsys set %1 where SERV_NO = :pserv_no_old")
                             .arg(serviceSet.join(QStringLiteral(", "))),
                         serviceParams);
        db::ExecTouching(connection(),
                         QStringLiteral("update shopsys set HAVE_VAT = :phave_vat, TYPE_VAT = :ptype_vat,"
                                        " PREFIX3 = :pprefix3, PREFIX4 = :pprefix4, COM_PORT = :pcom_port"
                                        " where OF_NO = '0'"),
                         {{QStringLiteral(":phave_vat"), shop.value(QStringLiteral("HAVE_VAT"))},
                          {QStringLiteral(":ptype_vat"), shop.value(QStringLiteral("TYPE_VAT"))},
                          {QStringLiteral(":pprefix3"), shop.value(QStringLiteral("PREFIX3"))},
                          {QStringLiteral(":pprefix4"), shop.value(QStringLiteral("PREFIX4"))},
                          {QStringLiteral(":pcom_port"), shop.value(QStringLiteral("COM_PORT"))}});
        // Committed only after both updates have run. A db::Error from the width checks or either
        // update skips the commit and shows UpdateMessage.
        transaction.commit();
    } catch (const db::Error& e) {
        failures::Show(UpdateMessage, e);
        return;
    }
    // Reloads so the controls show the stored values, for example the trimmed prefixes and the
    // offsets in shortest form, before leaving Edit mode.
    reload();
    m_state->setMode(EditState::Mode::Normal);
}

void TRef_Sys_Sql::closeEvent(QCloseEvent* event)
{
    // The job screens copy some settings when they open: tell the user the
    // change holds everywhere only after the program starts again.
    if (!m_closing) {
        // The flag shows the restart notice only on the first close event, even if closeEvent runs
        // again.
        m_closing = true;
        Dialogs().info(RestartMessage);
    }
    ScreenWindow::closeEvent(event);
}
