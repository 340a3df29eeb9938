/*
 * Builds and runs the lines tab: a grid of the stored lines of one job and an entry box that adds
 * or changes one line. setJob records the job, its totals rule and header discount, then reload
 * reads the lines, fills the grid and emits totalsChanged. The State (Normal, Add, Edit) decides
 * whether the entry box shows and which commands are enabled; addPart and editLine open it,
 * saveLine hands the typed line to joblines::SaveLine and reloads, and closeEntry returns to
 * Normal. A part is chosen by typing its code or name (chooseByCode) or by clicking the pick list
 * (choosePart), and fillFromPart fills the read-only boxes from it. The SDISC values
 * m_lastDiscount and m_headerSdisc carry a discount between line saves and the header save.
 */
#include "service/JobLinesPanel.h"
#include "data/Rows.h"
#include "documents/DocumentRegistry.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "common/NumberText.h"
#include "data/StockOnHand.h"
#include "common/Dialogs.h"
#include "ui/ListGrid.h"
#include "ui/RegisterList.h"
#include "ui/NumberBox.h"
#include "common/Preview.h"
#include "common/StrictNumber.h"
#include "ui/KeyboardFlow.h"
#include "ui/PartEntry.h"
#include "ui/RegisterDeclaration.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Each pair is a column of the lines table and its grid heading; the order fixes grid columns 0 to
// 6, which reload indexes by position (4 and 6 are money).
const char* const LineColumns[][2] = {{"SPR_NO", "รหัสอะไหล่"}, {"DESCRIP", "ชื่ออะไหล่"}, {"QTY", "จำนวน"},
                                      {"U_NAME", "หน่วยนับ"},  {"P_PERU", "ราคา/หน่วย"}, {"DISC", "ลด %"},
                                      {"SUM", "รวม"}};

using partentry::NumberText;
} // namespace

JobLinesPanel::JobLinesPanel(const db::Connection& connection, const Options& options, QWidget* parent)
    : QWidget(parent), m_connection(connection), m_tables(options.tables)
{
    QStringList headings;
    for (const auto& c : LineColumns)
        headings << QString::fromUtf8(c[1]);
    m_table = MakeListGrid(QStringLiteral("lines"), headings, this);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Only the description column stretches; the others keep their own widths.
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    m_add = new QPushButton(QStringLiteral("เพิ่&มอะไหล่"), this);
    m_edit = new QPushButton(QStringLiteral("แก้ไข"), this);
    m_delete = new QPushButton(QStringLiteral("ลบ"), this);
    m_add->setObjectName(QStringLiteral("addPart"));
    m_edit->setObjectName(QStringLiteral("editLine"));
    m_delete->setObjectName(QStringLiteral("deleteLine"));
    // The print command exists only when a caption is given; otherwise m_print stays null, which
    // lineCommands checks.
    if (!options.printCaption.isEmpty()) {
        m_print = new QPushButton(options.printCaption, this);
        m_print->setObjectName(QStringLiteral("printParts"));
        }

    m_entry = new QGroupBox(options.entryTitle, this);
    m_entry->setObjectName(QStringLiteral("lineEntry"));
    // The search choice on one row with its caption, no frame.
    const partentry::SearchChoice search = partentry::MakeSearchChoice(QStringLiteral("  ค้นหาโดย  "), m_entry);
    m_byCode = search.byCode;
    m_byName = search.byName;
    m_code = new QLineEdit(m_entry);
    m_code->setObjectName(QStringLiteral("partCode"));
    m_code->setMaxLength(15);
    m_name = new QLabel(m_entry);
    m_name->setObjectName(QStringLiteral("partName"));
    partentry::MakeFigureBoxes(m_entry, m_qty, m_price, m_discount);
    m_tax = new QLineEdit(m_entry);
    m_unit = new QLineEdit(m_entry);
    m_onHand = new QLineEdit(m_entry);
    m_onHand->setObjectName(QStringLiteral("onHand"));
    // These boxes only show what fillFromPart or editLine puts there; saveLine reads the tax back
    // from its text.
    for (QLineEdit* box : {m_tax, m_unit, m_onHand})
        box->setReadOnly(true);
    m_stockMark = new QLabel(m_entry);
    m_picture = partentry::MakePicture(96, 62, m_entry);
    m_save = new QPushButton(QStringLiteral("บัน&ทึก"), m_entry);
    m_save->setObjectName(QStringLiteral("saveLine"));
    m_done = new QPushButton(options.closeCaption, m_entry);
    m_done->setObjectName(QStringLiteral("closeEntry"));

    // The pick list of every part, read a page at a time.
    m_partList = partentry::MakePartList(m_connection, {QStringLiteral("PRO_NO")}, QStringLiteral("รหัสอะไหล่"),
                                         QStringLiteral("ชื่ออะไหล่"), this);
    m_pickList = partentry::MakePickList(m_partList, QStringLiteral("partPickList"), 200, m_entry);
    // A click chooses the part of the clicked row; choosePart ignores it while the entry is
    // closed.
    connect(m_pickList, &QTableView::clicked, this,
            [this](const QModelIndex& index) { choosePart(m_partList->record(index.row())); });

    // Three rows, so the entry and six lines fit the job screen together.
    auto* grid = new QGridLayout(m_entry);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 2, 6, 4);
    auto label = [this](const char* caption) { return new QLabel(QString::fromUtf8(caption), m_entry); };
    grid->addWidget(search.box, 0, 0, 1, 2);
    grid->addWidget(label("รหัส"), 0, 2);
    grid->addWidget(m_code, 0, 3);
    grid->addWidget(m_name, 0, 4, 1, 4);
    grid->addWidget(label("จำนวนที่ใช้"), 1, 0);
    grid->addWidget(m_qty, 1, 1);
    grid->addWidget(label("ราคา/หน่วย"), 1, 2);
    grid->addWidget(m_price, 1, 3);
    grid->addWidget(label("ลด %"), 1, 4);
    grid->addWidget(m_discount, 1, 5);
    grid->addWidget(label("ภาษี %"), 1, 6);
    grid->addWidget(m_tax, 1, 7);
    grid->addWidget(label("หน่วยเรียก"), 2, 0);
    grid->addWidget(m_unit, 2, 1);
    grid->addWidget(label("จำนวนคงเหลือ"), 2, 2);
    grid->addWidget(m_onHand, 2, 3);
    grid->addWidget(m_stockMark, 2, 4, 1, 2);
    grid->addWidget(m_save, 2, 6);
    grid->addWidget(m_done, 2, 7);
    grid->addWidget(m_pickList, 0, 8, 3, 1);
    // The picture with its file name (or "ไม่พบรูป ...") under it.
    grid->addLayout(partentry::PictureColumn(m_picture), 0, 9, 3, 1);
    for (QLineEdit* box : QList<QLineEdit*>{m_code, m_qty, m_price, m_discount, m_tax, m_unit, m_onHand})
        box->setMinimumWidth(72);
    for (int column : {1, 3, 5, 7})
        grid->setColumnStretch(column, 1);
    grid->setColumnStretch(8, 3);

    LayOutListPanel(this, lineCommands(), m_table, m_entry);
    layout()->setContentsMargins(4, 4, 4, 4);
    layout()->setSpacing(3);
    // Rows just high enough for Thai marks above and below the line.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    connect(m_add, &QPushButton::clicked, this, &JobLinesPanel::addPart);
    connect(m_edit, &QPushButton::clicked, this, &JobLinesPanel::editLine);
    connect(m_delete, &QPushButton::clicked, this, &JobLinesPanel::deleteLine);
    connect(m_save, &QPushButton::clicked, this, &JobLinesPanel::saveLine);
    connect(m_done, &QPushButton::clicked, this, &JobLinesPanel::closeEntry);
    connect(m_code, &QLineEdit::returnPressed, this, [this] { chooseByCode(m_code->text()); });
    // Enter: code (chooses the part), quantity, price, discount, "บัน&ทึก";
    // Esc closes the entry as its done/cancel command does.
    keyflow::ChainEnter({m_qty, m_price, m_discount, m_save});
    partentry::CloseOnEscape(m_entry, [this] { closeEntry(); });
    // Starts in Normal: entry hidden and every command disabled, since m_commandsAllowed is false
    // and no job is set yet.
    setState(State::Normal);
}

void JobLinesPanel::setJob(const QString& jobNo, const joblines::TotalsRule& rule, double discount)
{
    m_jobNo = jobNo;
    m_rule = rule;
    // With no job the header discount is forced to 0, so reload emits the totals of an empty list
    // with no discount.
    m_headerDiscount = jobNo.isEmpty() ? 0.0 : discount;
    reload();
}

void JobLinesPanel::reload()
{
    m_lines.clear();
    // With no job m_lines stays empty; the grid is still emptied and zero totals still emitted.
    if (!m_jobNo.isEmpty()) {
        db::ForEachRow(
            m_connection,
            QStringLiteral("select * from %1 where %2 = :p_serv_no order by auto").arg(m_tables.lines(), m_tables.key()),
            {{QStringLiteral(":p_serv_no"), m_jobNo}}, [this](const QSqlQuery& q) { m_lines.append(q.record()); });
    }
    m_table->setRowCount(int(m_lines.size()));
    for (int row = 0; row < m_lines.size(); ++row) {
        for (int col = 0; col < 7; ++col) {
            const QVariant v = m_lines[row].value(QLatin1String(LineColumns[col][0]));
            const bool money = col == 4 || col == 6;
            auto* item = new QTableWidgetItem(money ? MoneyText(v.toDouble()) : v.toString());
            // Quantity, price, discount and sum are right-aligned; the unit (column 3) stays left
            // like text.
            if (col >= 2 && col != 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, col, item);
        }
    }
    // Selecting the last row makes it the default target of edit and delete.
    if (!m_lines.isEmpty())
        m_table->selectRow(int(m_lines.size()) - 1);
    // Totals come from the stored records read above, not from the grid's formatted text.
    QList<JobLineFigures> figures;
    for (const QSqlRecord& r : m_lines)
        figures.append({r.value(QStringLiteral("QTY")).toDouble(), r.value(QStringLiteral("P_PERU")).toDouble(),
                        r.value(QStringLiteral("DISC")).toDouble(), r.value(QStringLiteral("TAX_RATE")).toDouble()});
    emit totalsChanged(ComputeJobTotals(figures, m_rule.vatSystem, m_rule.typeVat, m_headerDiscount));
}

void JobLinesPanel::setCommandsAllowed(bool allowed)
{
    m_commandsAllowed = allowed;
    // Reapplies the current state so the buttons follow the new permission at once.
    setState(m_state);
}

QList<QPushButton*> JobLinesPanel::lineCommands() const
{
    QList<QPushButton*> commands = {m_add, m_edit, m_delete};
    if (m_print)
        commands << m_print;
    return commands;
}

int JobLinesPanel::lineCount() const { return int(m_lines.size()); }

int JobLinesPanel::currentLineRow() const
{
    return partentry::SelectedOrLastRow(m_table, int(m_lines.size()));
}

void JobLinesPanel::setState(State state)
{
    m_state = state;
    const bool open = state != State::Normal;
    // Commands work only when allowed, with the entry closed and a job shown; e.g. while adding to
    // job "A1" all of them are disabled.
    const bool commands = m_commandsAllowed && !open && !m_jobNo.isEmpty();
    for (QPushButton* b : lineCommands())
        b->setEnabled(commands);
    // Levels 4 and 5 add lines but change or remove none.
    for (QPushButton* b : {m_edit, m_delete})
        b->setEnabled(commands && LevelMayEdit(UserLevel));
    // The grid is disabled while the entry is open; entryOpened is emitted on every call, even
    // when the state is unchanged.
    m_table->setEnabled(!open);
    m_entry->setVisible(open);
    emit entryOpened(open);
}

void JobLinesPanel::clearEntry()
{
    // An empty m_part means no part chosen: saveLine refuses and hasTypedLine is false;
    // m_editingAuto 0 means a new line.
    m_part = QSqlRecord();
    m_editingAuto = 0;
    m_code->clear();
    m_name->clear();
    // Quantity starts at 1 and discount at 0; the price stays empty until a part is chosen.
    m_qty->setText(QStringLiteral("1"));
    m_discount->setText(QStringLiteral("0"));
    m_price->clear();
    m_tax->clear();
    m_unit->clear();
    m_onHand->clear();
    m_stockMark->clear();
    m_picture.picture->clear();
    m_picture.note->clear();
    m_byCode->setChecked(true);
}

void JobLinesPanel::addPart()
{
    if (m_jobNo.isEmpty())
        return;
    // Re-reads the part list so the pick list shows the register as it is now.
    m_partList->reload();
    clearEntry();
    setState(State::Add);
    m_code->setFocus();
}

// extraOnHand is added to the stock read; editLine passes the line's own quantity when it moved
// stock, so 5 on hand with a line of 2 being changed shows 7.
void JobLinesPanel::fillFromPart(const QSqlRecord& part, double extraOnHand)
{
    m_part = part;
    const QString code = part.value(QStringLiteral("PRO_NO")).toString();
    m_code->setText(code);
    m_name->setText(part.value(QStringLiteral("PRO_NAME")).toString());
    partentry::ShowPicture(m_picture, code);
    m_unit->setText(part.value(QStringLiteral("PRO_UNIT")).toString());
    const QString cutStock = part.value(QStringLiteral("CUT_STOCK")).toString();
    // Whether the line will take the part out of stock: never on lines that
    // do not move stock (a quotation's).
    m_stockMark->setText(cutStock == QLatin1String("0") || !m_tables.linesMoveStock() ? QStringLiteral("ไม่ปรับ Stock ")
                                                                                      : QStringLiteral("ปรับ Stock "));
    // Only parts with CUT_STOCK "1" have their stock read; any other shows 0.
    const double onHand = cutStock == QLatin1String("1") ? StockOnHand(m_connection, code) + extraOnHand : 0.0;
    m_onHand->setText(NumberText(onHand));
    // Without the VAT system the tax shows 0 whatever the part's rate.
    m_tax->setText(m_rule.vatSystem ? NumberText(part.value(QStringLiteral("TAX_RATE")).toDouble()) : QStringLiteral("0"));
}

void JobLinesPanel::chooseByCode(const QString& text)
{
    // The first part of the pick list (in its code order) whose code, or
    // name by the search choice, begins with the typed text.
    const int row = partentry::FindPartRow(m_connection, *m_partList, m_byName->isChecked(), text.trimmed());
    // No match: the chosen part is forgotten and the name cleared, but the typed text stays to be
    // corrected.
    if (row < 0) {
        m_part = QSqlRecord();
        m_name->clear();
        return;
    }
    partentry::ShowPickRow(m_pickList, row);
    choosePart(m_partList->record(row));
}

void JobLinesPanel::choosePart(const QSqlRecord& part)
{
    // Ignores an empty record and any choice while the entry is closed.
    if (part.isEmpty() || m_state == State::Normal)
        return;
    fillFromPart(part, 0);
    m_discount->setText(QStringLiteral("0"));
    m_qty->setText(QStringLiteral("1"));
    // Price comes from PRO_SPRICE; quantity and discount are reset even in Edit, so choosing
    // another part replaces the line's figures.
    m_price->setValue(part.value(QStringLiteral("PRO_SPRICE")).toDouble());
    m_qty->setFocus();
    m_qty->selectAll();
}

bool JobLinesPanel::saveLine()
{
    if (m_part.isEmpty()) {
        Dialogs().info(joblines::NoCode);
        return false;
    }
    const auto qty = m_qty->value();
    const auto price = m_price->value();
    const auto discount = m_discount->value();
    // A tax text that does not parse saves as 0 through value_or below.
    const auto tax = ParseStrictNumber(m_tax->text());
    // Each of the three boxes must parse, and the parsed figures must then pass
    // AreValidLineNumbers.
    if (!qty || !price || !discount || !joblines::AreValidLineNumbers(*qty, *price, *discount)) {
        Dialogs().info(joblines::BadNumber);
        return false;
    }
    joblines::Line line;
    // autoId 0 asks for a new line; in Edit it is the AUTO of the line being changed.
    line.autoId = m_state == State::Edit ? m_editingAuto : 0;
    line.code = m_part.value(QStringLiteral("PRO_NO")).toString();
    line.name = m_part.value(QStringLiteral("PRO_NAME")).toString();
    line.unit = m_part.value(QStringLiteral("PRO_UNIT")).toString();
    line.qty = *qty;
    line.price = *price;
    line.discountPercent = *discount;
    line.taxRate = tax.value_or(0);
    line.cutStock = m_part.value(QStringLiteral("CUT_STOCK")).toString();
    // m_headerSdisc is passed so the line save writes back what the last header save wrote.
    const joblines::Result r = joblines::SaveLine(m_connection, m_tables, m_jobNo, line, m_rule, m_headerSdisc);
    if (!r.saved) {
        Dialogs().info(r.message);
        if (r.outcomeUnknown) { // stored or not: the lines as they are stored
            setState(State::Normal);
            reload();
        } else if (r.message == joblines::NotEnoughStock && m_state == State::Add) {
            clearEntry();
        }
        return false;
    }
    // Remembered only after a successful save; the header save reads it through
    // lastDiscountPercent.
    m_lastDiscount = line.discountPercent;
    reload();
    // Add stays open for the next part with focus on the code; Edit closes the entry.
    if (m_state == State::Add) {
        clearEntry();
        m_code->setFocus();
    } else {
        setState(State::Normal);
    }
    return true;
}

void JobLinesPanel::editLine()
{
    if (!partentry::MayChangeLine(!m_lines.isEmpty(), QStringLiteral("ไม่มีรายการแก้ไข...")))
        return;
    // QList::value gives an empty record for a row out of range, whose AUTO then reads 0.
    const QSqlRecord line = m_lines.value(currentLineRow());
    clearEntry();
    m_editingAuto = line.value(QStringLiteral("AUTO")).toInt();
    // Reads the part's current register row, so CUT_STOCK, picture and stock follow the register
    // rather than the line.
    QSqlQuery q = db::Run(m_connection, QStringLiteral(" select * from part where pro_no = :ppro_no"),
                          {{QStringLiteral(":ppro_no"), line.value(QStringLiteral("SPR_NO"))}});
    QSqlRecord part = q.next() ? q.record() : QSqlRecord();
    if (part.isEmpty()) {
        // The part left the register: the line keeps its own copy.
        part = line;
        // A line holds its code as SPR_NO; PRO_NO is added so fillFromPart and saveLine find the
        // code under the register's name.
        part.append(QSqlField(QStringLiteral("PRO_NO"), QMetaType(QMetaType::QString)));
        part.setValue(QStringLiteral("PRO_NO"), line.value(QStringLiteral("SPR_NO")));
    }
    // A line that moved stock gives its own quantity back while it is changed.
    const bool moved = m_tables.linesMoveStock() && line.value(QStringLiteral("STK_POST")).toDouble() == 1.0;
    const double ownQty = moved ? line.value(QStringLiteral("QTY")).toDouble() : 0.0;
    // Edit is set before filling, so choosePart-style checks pass and saveLine later sends
    // m_editingAuto.
    setState(State::Edit);
    fillFromPart(part, ownQty);
    // The line's stored figures and unit replace those the part supplied.
    m_qty->setValue(line.value(QStringLiteral("QTY")).toDouble());
    m_price->setValue(line.value(QStringLiteral("P_PERU")).toDouble());
    m_discount->setValue(line.value(QStringLiteral("DISC")).toDouble());
    m_tax->setText(NumberText(line.value(QStringLiteral("TAX_RATE")).toDouble()));
    m_unit->setText(line.value(QStringLiteral("U_NAME")).toString());
    m_qty->setFocus();
}

void JobLinesPanel::deleteLine()
{
    // The delete is confirmed only after the check that lines exist passes.
    if (!partentry::MayChangeLine(!m_lines.isEmpty(), QStringLiteral("ไม่มีรายการลบ...")) || !partentry::ConfirmDelete())
        return;
    const int autoId = m_lines.value(currentLineRow()).value(QStringLiteral("AUTO")).toInt();
    const joblines::Result r = joblines::DeleteLine(m_connection, m_tables, m_jobNo, autoId, m_rule, m_headerSdisc);
    // A failed delete shows its reason, but reload always runs so the grid shows what is stored.
    if (!r.saved)
        Dialogs().info(r.message);
    reload();
}

void JobLinesPanel::closeEntry()
{
    // Closing drops whatever was typed and shows the stored lines again.
    setState(State::Normal);
    reload();
}

void JobLinesPanel::printList()
{
    if (m_lines.isEmpty()) {
        Dialogs().info(QStringLiteral("ไม่มีรายการพิมพ์..."));
        return;
    }
    // The list is built from the stored lines, as on the command line.
    const QString problem = documents::Present(QStringLiteral("parts-requisition"), {m_jobNo, std::nullopt, m_tables});
    if (!problem.isEmpty())
        Dialogs().info(problem);
}
