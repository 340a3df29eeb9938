/*
 * Shows the lines of one purchase document in a grid, with an entry box below it for adding or
 * changing a line. setDocument sets the document number and kind, and reload reads that document's
 * order1 rows in AUTO order into m_lines and the grid. addLine and editLine clear the entry and
 * open it through setState. A part comes either from Enter in the code box (findPart) or from a
 * row of the pick list (choosePart), and fillFromPart copies it into m_part and the boxes.
 * saveLine builds a purchases::Line from m_part and the typed figures, stores it, reloads and
 * emits totalsChanged. deleteLine removes a stored line the same way.
 */
#include "stock/PurchaseLinesPanel.h"
#include "data/Rows.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Globals.h"
#include "common/Log.h"
#include "common/NumberText.h"
#include "common/ThaiDate.h"
#include "common/UserSession.h"
#include "data/StockOnHand.h"
#include "ui/Failures.h"
#include "ui/KeyboardFlow.h"
#include "ui/ListGrid.h"
#include "ui/NumberBox.h"
#include "ui/PartEntry.h"
#include "ui/RegisterDeclaration.h"
#include "ui/RegisterList.h"
#include "ui/TextBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Each pair is an order1 column and its grid heading. reload reads the columns by position, so its
// number formats for columns 3, 5, 6 and 7 depend on this order.
const char* const LineColumns[][2] = {{"PRO_NO", "รหัสสินค้า"}, {"PRO_NAME", "ชื่อสินค้า"},
                                      {"ATTRIB", "รายละเอียด / SN"}, {"PRO_QTY", "จำนวน"},
                                      {"PRO_UNIT", "หน่วยนับ"},    {"UNIT_PRICE", "ราคา/หน่วย"},
                                      {"DISCOUNT", "ลด%"},         {"PRICE", "เป็นเงิน"}};
const QString NotFound = QStringLiteral("ไม่พบข้อมูล...");

using partentry::NumberText;

// Writes the text and paints the background in the given colour string. It is used for the stock
// and tax marks of the entry box.
void lamp(QLabel* label, const QString& text, const char* colour)
{
    label->setText(text);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid gray; padding: 1px 4px; }")
                             .arg(QLatin1String(colour)));
}
} // namespace

PurchaseLinesPanel::PurchaseLinesPanel(const db::Connection& connection, QWidget* parent)
    : QWidget(parent), m_connection(connection)
{
    QStringList headings;
    for (const auto& c : LineColumns)
        headings << QString::fromUtf8(c[1]);
    m_table = MakeListGrid(QStringLiteral("purchaseLines"), headings, this);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Only the part name column stretches. The other columns keep their sizes, because the last
    // section no longer fills the rest of the grid.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    m_add = new QPushButton(QStringLiteral("เพิ่&ม"), this);
    m_delete = new QPushButton(QStringLiteral("ลบ"), this);
    m_edit = new QPushButton(QStringLiteral("แก้ไข"), this);
    m_add->setObjectName(QStringLiteral("addLine"));
    m_delete->setObjectName(QStringLiteral("deleteLine"));
    m_edit->setObjectName(QStringLiteral("editLine"));

    m_entry = new QGroupBox(this);
    m_entry->setObjectName(QStringLiteral("lineEntry"));
    const partentry::SearchChoice search = partentry::MakeSearchChoice(QStringLiteral("ค้นหาโดย"), m_entry);
    m_byCode = search.byCode;
    m_byName = search.byName;
    // The group holds both search buttons, so checking one unchecks the other.
    auto* choice = new QButtonGroup(search.box);
    choice->addButton(m_byCode);
    choice->addButton(m_byName);
    m_codeLabel = new QLabel(QStringLiteral("ค้นหารหัสอะไหล่"), m_entry);
    auto lineBox = [this](const char* name, int maxLength, bool readOnly) {
        return MakeTextBox(m_entry, name, maxLength, readOnly);
    };
    // The part code takes up to 50 characters. The stock on hand and unit boxes are read only,
    // because fillFromPart fills them from the part.
    m_code = lineBox("partCode", 50, false);
    m_code->setToolTip(QStringLiteral("( กด Enter  'ว่าง' ใส่สินค้าที่ไม่ต้องการตัด Stock )"));
    m_code->setPlaceholderText(m_code->toolTip());
    m_name = new QLabel(m_entry);
    m_name->setObjectName(QStringLiteral("partName"));
    m_onHand = lineBox("onHand", 20, true);
    m_warranty = lineBox("warranty", 10, false);
    m_serial = lineBox("serial", 40, false);
    m_detail = lineBox("detail2", 40, false);
    m_unit = lineBox("unit", 10, true);
    // Creates the quantity, price and discount NumberBoxes into the three members passed by
    // reference.
    partentry::MakeFigureBoxes(m_entry, m_qty, m_price, m_discount);
    m_stockLamp = new QLabel(m_entry);
    m_stockLamp->setObjectName(QStringLiteral("stockLamp"));
    m_taxLamp = new QLabel(m_entry);
    m_taxLamp->setObjectName(QStringLiteral("taxLamp"));
    m_picture = partentry::MakePicture(110, 80, m_entry);
    m_ok = new QPushButton(QStringLiteral("ตกลง"), m_entry);
    m_ok->setObjectName(QStringLiteral("okLine"));
    m_done = new QPushButton(QStringLiteral("จบ/ยกเลิก"), m_entry);
    m_done->setObjectName(QStringLiteral("closeEntry"));
    m_refresh = new QPushButton(QStringLiteral("Refresh"), m_entry);
    // With auto default set, Enter presses whichever of these buttons has focus.
    for (QPushButton* b : {m_ok, m_done, m_refresh})
        b->setAutoDefault(true);

    // The part list starts in code order; setSearchByName rebuilds it when the search mode
    // changes.
    m_partList = partentry::MakePartList(m_connection, {QStringLiteral("PRO_NO")}, QStringLiteral("รหัส"),
                                         QStringLiteral("ชื่อ"), this);
    m_pickList = partentry::MakePickList(m_partList, QStringLiteral("partList"), 220, m_entry);
    // A click chooses the row and puts 1 in the quantity box. Activating a row chooses it but
    // keeps the quantity already typed.
    connect(m_pickList, &QTableView::clicked, this, [this](const QModelIndex& index) {
        choosePart(index.row());
        m_qty->setText(QStringLiteral("1"));
    });
    connect(m_pickList, &QTableView::activated, this, [this](const QModelIndex& index) { choosePart(index.row()); });

    auto* grid = new QGridLayout(m_entry);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 2, 6, 4);
    auto label = [this](const char* caption) { return new QLabel(QString::fromUtf8(caption), m_entry); };
    grid->addWidget(search.box, 0, 0, 1, 2);
    grid->addWidget(m_codeLabel, 0, 2);
    grid->addWidget(m_code, 0, 3, 1, 3);
    grid->addWidget(m_name, 1, 0, 1, 4);
    grid->addWidget(label("คงเหลือ"), 1, 4);
    grid->addWidget(m_onHand, 1, 5);
    grid->addWidget(label("หมายเลข / SN : "), 2, 0);
    grid->addWidget(m_serial, 2, 1, 1, 3);
    grid->addWidget(label("การรับประกัน"), 2, 4);
    grid->addWidget(m_warranty, 2, 5);
    grid->addWidget(label("รายละเอียด 2"), 3, 0);
    grid->addWidget(m_detail, 3, 1, 1, 3);
    grid->addWidget(label("หน่วยนับ"), 3, 4);
    grid->addWidget(m_unit, 3, 5);
    grid->addWidget(label("จำนวนซื้อ"), 4, 0);
    grid->addWidget(m_qty, 4, 1);
    grid->addWidget(label("ราคาซื้อ"), 4, 2);
    grid->addWidget(m_price, 4, 3);
    grid->addWidget(label("ลด %"), 4, 4);
    grid->addWidget(m_discount, 4, 5);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_stockLamp);
    buttons->addWidget(m_taxLamp);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_done);
    buttons->addWidget(m_refresh);
    grid->addLayout(buttons, 5, 0, 1, 6);
    // The pick list fills column 6 and the picture fills column 7, both spanning the six rows of
    // entry boxes. Columns 1, 3 and 5 stretch 1 each and column 6 stretches 2.
    grid->addWidget(m_pickList, 0, 6, 6, 1);
    grid->addLayout(partentry::PictureColumn(m_picture), 0, 7, 6, 1);
    for (int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);
    grid->setColumnStretch(6, 2);

    LayOutListPanel(this, {m_add, m_delete, m_edit}, m_table, m_entry);
    layout()->setContentsMargins(4, 4, 4, 4);
    layout()->setSpacing(3);

    connect(m_add, &QPushButton::clicked, this, &PurchaseLinesPanel::addLine);
    connect(m_edit, &QPushButton::clicked, this, &PurchaseLinesPanel::editLine);
    connect(m_delete, &QPushButton::clicked, this, &PurchaseLinesPanel::deleteLine);
    connect(m_ok, &QPushButton::clicked, this, &PurchaseLinesPanel::saveLine);
    connect(m_done, &QPushButton::clicked, this, &PurchaseLinesPanel::closeEntry);
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_partList->reload(); });
    connect(m_code, &QLineEdit::returnPressed, this, &PurchaseLinesPanel::findPart);
    // toggled fires on both check and uncheck of the name button, so each change of search mode
    // reaches setSearchByName with the new mode.
    connect(m_byName, &QRadioButton::toggled, this, [this](bool on) { setSearchByName(on); });
    // Enter: serial, detail 2, quantity, price, discount, "ตกลง".
    keyflow::ChainEnter({m_serial, m_detail, m_qty, m_price, m_discount, m_ok});
    partentry::CloseOnEscape(m_entry, [this] { closeEntry(); });
    // The entry starts closed. The line commands stay hidden until a document is set and
    // setCommandsShown(true) is called.
    setState(State::Normal);
}

void PurchaseLinesPanel::setDocument(const QString& invNo, const purchases::PurchaseKind& kind)
{
    m_invNo = invNo;
    m_kind = kind;
    // An open entry is closed before the switch, so a half-typed line is dropped and never saved
    // to the new document.
    if (isEntryOpen())
        setState(State::Normal);
    reload();
}

void PurchaseLinesPanel::reload()
{
    m_lines.clear();
    // With no document number the grid is emptied and no query runs.
    if (!m_invNo.isEmpty()) {
        db::ForEachRow(m_connection, QStringLiteral("select * from order1 where INV_NO = :n order by AUTO"),
                       {{QStringLiteral(":n"), m_invNo}}, [this](const QSqlQuery& q) { m_lines.append(q.record()); });
    }
    m_table->setRowCount(int(m_lines.size()));
    for (int row = 0; row < m_lines.size(); ++row) {
        for (int col = 0; col < 8; ++col) {
            const QVariant v = m_lines[row].value(QLatin1String(LineColumns[col][0]));
            // Columns 5 and 7 (unit price and amount) use money text, columns 3 and 6 (quantity
            // and discount) use number text, and the rest show stored text. Columns 3 and 5 to 7
            // are right aligned.
            const bool money = col == 5 || col == 7;
            auto* item = new QTableWidgetItem(money ? MoneyText(v.toDouble())
                                              : (col == 3 || col == 6) ? NumberText(v.toDouble())
                                                                       : v.toString());
            if (col == 3 || col >= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, col, item);
        }
    }
    // The last line is selected, so edit and delete act on it unless the user picks another row.
    if (!m_lines.isEmpty())
        m_table->selectRow(int(m_lines.size()) - 1);
}

void PurchaseLinesPanel::setCommandsShown(bool shown)
{
    m_commandsShown = shown;
    // Re-applies the current state so the buttons follow the new flag at once.
    setState(m_state);
}

void PurchaseLinesPanel::setState(State state)
{
    m_state = state;
    const bool open = state != State::Normal;
    // The line buttons are visible only when the screen allows them and a document is set. All
    // three are disabled while the entry is open.
    const bool shown = m_commandsShown && !m_invNo.isEmpty();
    for (QPushButton* b : {m_add, m_delete, m_edit}) {
        b->setVisible(shown);
        b->setEnabled(!open);
    }
    // Levels 4 and 5 add lines but change or remove none.
    for (QPushButton* b : {m_edit, m_delete})
        b->setEnabled(!open && LevelMayEdit(UserLevel));
    // Adding needs a user level of 1 or more.
    m_add->setEnabled(!open && UserLevel >= 1);
    // The grid is disabled while the entry is open, so the row that edit and delete act on cannot
    // change during entry.
    m_table->setEnabled(!open);
    m_entry->setVisible(open);
    // The screen listens to this and disables its toolbar while the entry is open.
    emit entryOpened(open);
}

int PurchaseLinesPanel::currentRow() const
{
    // Returns the selected row, or the last row when none is selected.
    return partentry::SelectedOrLastRow(m_table, int(m_lines.size()));
}

QString PurchaseLinesPanel::shownKey(const QSqlRecord& part) const
{
    // The code box shows the part's name when searching by name and its code otherwise. saveLine
    // compares this value with the box to see whether the box still names m_part.
    return part.value(m_byName->isChecked() ? QStringLiteral("PRO_NAME") : QStringLiteral("PRO_NO")).toString();
}

void PurchaseLinesPanel::setSearchByName(bool byName)
{
    // The guard stops a second setChecked when the call comes from the button's own toggled
    // signal.
    if (m_byName->isChecked() != byName)
        m_byName->setChecked(byName);
    m_codeLabel->setText(byName ? QStringLiteral("ค้นหาชื่ออะไหล่") : QStringLiteral("ค้นหารหัสอะไหล่"));
    // The list in the new order; the code box takes the text again.
    delete m_partList;
    m_partList = partentry::MakePartList(
        m_connection,
        byName ? QStringList{QStringLiteral("PRO_NAME"), QStringLiteral("PRO_NO")} : QStringList{QStringLiteral("PRO_NO")},
        QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), this);
    m_pickList->setModel(m_partList);
    m_code->setFocus();
}

void PurchaseLinesPanel::clearEntry()
{
    // The chosen part is cleared at every add: a line never takes the part
    // of the line before.
    m_part = QSqlRecord();
    // Zero marks an added line. editLine sets the stored AUTO after clearEntry runs, because
    // clearEntry resets it.
    m_editingAuto = 0;
    for (QLineEdit* b : {m_code, m_onHand, m_warranty, m_serial, m_detail, m_unit, static_cast<QLineEdit*>(m_qty)})
        b->clear();
    m_name->clear();
    m_price->setText(QStringLiteral("0"));
    m_discount->setText(QStringLiteral("0"));
    // The quantity box is cleared with the others and then set to 1.
    m_qty->setText(QStringLiteral("1"));
    lamp(m_stockLamp, QStringLiteral(" ปรับ Stock สินค้า"), "#7fb2ff");
    lamp(m_taxLamp, QStringLiteral("0 %"), "white");
    partentry::ShowPicture(m_picture, QStringLiteral("temp")); // no part yet
}

void PurchaseLinesPanel::addLine()
{
    if (m_invNo.isEmpty() || UserLevel < 1)
        return;
    try {
        // Reloading lets parts added since the last open appear. A read failure is shown, but the
        // entry still opens with the list as it was.
        m_partList->reload();
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
    clearEntry();
    setState(State::Add);
    m_code->setFocus();
}

void PurchaseLinesPanel::fillFromPart(const QSqlRecord& part)
{
    m_part = part;
    const QString code = part.value(QStringLiteral("PRO_NO")).toString();
    m_code->setText(shownKey(part));
    m_name->setText(part.value(QStringLiteral("PRO_NAME")).toString());
    m_unit->setText(part.value(QStringLiteral("PRO_UNIT")).toString());
    // The price box takes the part's purchase price, PRO_BPRICE.
    m_price->setValue(part.value(QStringLiteral("PRO_BPRICE")).toDouble());
    m_warranty->setText(part.value(QStringLiteral("WARN_TERM")).toString());
    // Only a CUT_STOCK of exactly "0" counts as no stock adjustment. Any other value, including an
    // empty one, shows the part as adjusting stock.
    const bool kept = part.value(QStringLiteral("CUT_STOCK")).toString() != QLatin1String("0");
    if (kept)
        lamp(m_stockLamp, QStringLiteral("ปรับ Stock "), "#7fb2ff");
    else
        lamp(m_stockLamp, QStringLiteral("ไม่ปรับ Stock "), "white");
    const double rate = part.value(QStringLiteral("TAX_RATE")).toDouble();
    // The tax mark turns red when the rate is above zero, for example "7 %". At 0 it stays white.
    lamp(m_taxLamp, NumberText(rate) + QStringLiteral(" %"), rate > 0 ? "#ff8080" : "white");
    try {
        // If the stock read fails, the failure is shown and the box keeps its previous text.
        m_onHand->setText(NumberText(StockOnHand(m_connection, code)));
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
    partentry::ShowPicture(m_picture, code.isEmpty() ? QStringLiteral("temp") : code);
    m_serial->setFocus();
}

void PurchaseLinesPanel::findPart()
{
    const QString wanted = m_code->text().trimmed();
    if (wanted.isEmpty()) {
        Dialogs().info(NotFound);
        return;
    }
    int row = -1;
    try {
        row = partentry::FindPartRow(m_connection, *m_partList, m_byName->isChecked(), wanted);
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
        return;
    }
    // A negative row means no part matched.
    if (row < 0)
        return; // nothing matches: nothing changes
    // Scrolls the pick list to the found row before filling the boxes from it.
    partentry::ShowPickRow(m_pickList, row);
    choosePart(row);
}

void PurchaseLinesPanel::choosePart(int row)
{
    // While the entry is closed, picking a row changes nothing.
    if (m_state == State::Normal)
        return;
    const QSqlRecord part = m_partList->record(row);
    // An empty record, such as for a row the model does not have, leaves the boxes as they are.
    if (!part.isEmpty())
        fillFromPart(part);
}

bool PurchaseLinesPanel::saveLine()
{
    QApplication::beep();
    // The part is the one chosen, and still the one the code box names.
    if (m_code->text().trimmed().isEmpty() || m_part.isEmpty() || shownKey(m_part) != m_code->text()) {
        Dialogs().info(purchases::NoItem);
        m_code->setFocus();
        return false;
    }
    const std::optional<double> qty = m_qty->value(), price = m_price->value(), discount = m_discount->value();
    // If any of the three boxes does not hold a number, nothing is stored.
    if (!qty || !price || !discount) {
        Dialogs().info(NumberWrongMessage);
        return false;
    }
    purchases::Line line;
    // An autoId of 0 adds a new line; in Edit it is the AUTO of the line being changed.
    line.autoId = m_state == State::Edit ? m_editingAuto : 0;
    auto text = [this](const char* column) { return m_part.value(QLatin1String(column)).toString(); };
    line.proNo = text("PRO_NO");
    line.proName = text("PRO_NAME");
    line.proBrand = text("PRO_BRAND");
    line.proModel = text("PRO_MODEL");
    line.proBtu = text("PRO_BTU");
    line.unit = text("PRO_UNIT");
    line.cutStock = text("CUT_STOCK");
    line.taxRate = m_part.value(QStringLiteral("TAX_RATE")).toDouble();
    line.attrib = m_serial->text();
    line.attrib2 = m_detail->text();
    // The warranty end is counted from today's date and the text in the warranty box, not from the
    // document's date.
    line.warnDate = WarrantyEndText(ThaiDateText(Today()), m_warranty->text());
    line.qty = *qty;
    line.unitPrice = *price;
    line.discountPercent = *discount;
    const purchases::Result r = purchases::SaveLine(m_connection, m_kind, m_invNo, line);
    if (!r.saved) {
        Dialogs().info(r.message);
        // When it is unknown whether the line was stored, the entry closes and the grid is
        // reloaded to show what is actually stored.
        if (r.outcomeUnknown) {
            setState(State::Normal);
            reload();
        }
        return false;
    }
    reload();
    emit totalsChanged(r.totals);
    // After an add the entry stays open and empty for the next line; after an edit it closes.
    if (m_state == State::Add) {
        clearEntry();
        m_code->setFocus();
    } else {
        setState(State::Normal);
    }
    return true;
}

void PurchaseLinesPanel::editLine()
{
    // With no lines, this shows purchases::NothingToEdit and returns.
    if (!partentry::MayChangeLine(!m_lines.isEmpty(), purchases::NothingToEdit))
        return;
    // currentRow picks the selected line, or the last line when none is selected.
    const QSqlRecord line = m_lines.value(currentRow());
    clearEntry();
    setState(State::Edit);
    m_editingAuto = line.value(QStringLiteral("AUTO")).toInt();
    m_serial->setText(line.value(QStringLiteral("ATTRIB")).toString());
    m_detail->setText(line.value(QStringLiteral("ATTRIB2")).toString());
    try {
        // The part is read fresh from the part register by its code, so the name, unit, price, tax
        // and stock mark come from the register as it is now.
        QSqlQuery q = db::Run(m_connection, QStringLiteral("select * from part where PRO_NO = :p"),
                              {{QStringLiteral(":p"), line.value(QStringLiteral("PRO_NO"))}});
        if (q.next()) {
            const QSqlRecord part = q.record();
            m_pickList->selectRow(m_partList->rowOf(part));
            // This also puts the part's current purchase price in the price box. The stored line's
            // price is not loaded back.
            fillFromPart(part);
        } else {
            // The part left the register: choose another.
            m_code->setText(line.value(QStringLiteral("PRO_NO")).toString());
            m_name->setText(line.value(QStringLiteral("PRO_NAME")).toString());
        }
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
    m_qty->setValue(line.value(QStringLiteral("PRO_QTY")).toDouble());
    m_discount->setValue(line.value(QStringLiteral("DISCOUNT")).toDouble());
    // This replaces the warranty term fillFromPart wrote with the stored WARN_DATE.
    m_warranty->setText(line.value(QStringLiteral("WARN_DATE")).toString());
    m_serial->setFocus();
}

void PurchaseLinesPanel::deleteLine()
{
    // This needs both lines to exist and the user to confirm the delete.
    if (!partentry::MayChangeLine(!m_lines.isEmpty(), purchases::NothingToDelete) || !partentry::ConfirmDelete())
        return;
    // Deletes the selected line, or the last line when none is selected, by its AUTO.
    const int autoId = m_lines.value(currentRow()).value(QStringLiteral("AUTO")).toInt();
    const purchases::Result r = purchases::DeleteLine(m_connection, m_kind, m_invNo, autoId);
    // A failed delete says why: the lock message for a lock, else its cause.
    if (!r.saved)
        Dialogs().info(r.message);
    // The grid is reloaded even after a failure, so it shows what is stored. Totals are sent only
    // after a delete that succeeded.
    reload();
    if (r.saved)
        emit totalsChanged(r.totals);
}

void PurchaseLinesPanel::closeEntry()
{
    setState(State::Normal);
    // Focus moves after setState, because the grid is disabled until the entry closes.
    m_table->setFocus();
}
