/*
 * Lists and edits the work items of one job number (rows of the job table keyed by JOB_AUTO) in a
 * two-column grid, with an inline entry row made of an editable work-name combo and save and
 * cancel buttons. setJob sets the job and reloads the grid. Add and edit open the entry row; save
 * hands the typed text and the edited JOB_AUTO to jobsheet::SaveWork and reloads on success.
 * setEntryOpen is where the button states come from: the commands-allowed flag, the open entry
 * row, the job number and the user level. Printing is only signalled to the owner.
 */
#include "service/JobSheetPanel.h"
#include "data/Rows.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "jobs/JobSheet.h"
#include "data/Schema.h"
#include "common/Dialogs.h"
#include "ui/KeyboardFlow.h"
#include "ui/ListGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

JobSheetPanel::JobSheetPanel(const db::Connection& connection, QWidget* parent)
    : QWidget(parent), m_connection(connection)
{
    m_table = MakeListGrid(QStringLiteral("jobSheet"), {QStringLiteral("รหัสงาน"), QStringLiteral("ชื่องาน")}, this);
    m_add = new QPushButton(QStringLiteral("เพิ่&มงาน"), this);
    m_edit = new QPushButton(QStringLiteral("แก้ไข"), this);
    m_delete = new QPushButton(QStringLiteral("ลบ"), this);
    m_print = new QPushButton(QStringLiteral("พิมพ์ใบงาน"), this);
    m_add->setObjectName(QStringLiteral("addWork"));
    m_edit->setObjectName(QStringLiteral("editWork"));
    m_delete->setObjectName(QStringLiteral("deleteWork"));
    m_print->setObjectName(QStringLiteral("printJobSheet"));
    m_entry = new QWidget(this);
    m_work = new QComboBox(m_entry);
    m_work->setObjectName(QStringLiteral("workName"));
    m_work->setEditable(true);
    // Typing stops at the width of the JOB_NAME column as the schema gives it.
    m_work->lineEdit()->setMaxLength(schema::TextWidth(QStringLiteral("job"), QStringLiteral("JOB_NAME")));
    m_save = new QPushButton(QStringLiteral("บัน&ทึก"), m_entry);
    m_save->setObjectName(QStringLiteral("saveWork"));
    m_cancel = new QPushButton(QStringLiteral("&ยกเลิก"), m_entry);
    auto* entryRow = new QHBoxLayout(m_entry);
    entryRow->addWidget(m_work, 1);
    entryRow->addWidget(m_save);
    entryRow->addWidget(m_cancel);

    LayOutListPanel(this, {m_add, m_edit, m_delete, m_print}, m_table, m_entry);
    // Enter takes the work typed or picked on to "บัน&ทึก" (never into the
    // list itself); Esc cancels as "&ยกเลิก" does.
    m_work->setInsertPolicy(QComboBox::NoInsert);
    keyflow::ChainEnter({m_work, m_save});
    // WidgetWithChildrenShortcut makes Esc act only while the focus is inside the entry row.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_entry);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &JobSheetPanel::cancelWork);

    connect(m_add, &QPushButton::clicked, this, &JobSheetPanel::addWork);
    connect(m_edit, &QPushButton::clicked, this, &JobSheetPanel::editWork);
    connect(m_delete, &QPushButton::clicked, this, &JobSheetPanel::deleteWork);
    connect(m_print, &QPushButton::clicked, this, &JobSheetPanel::printRequested);
    connect(m_save, &QPushButton::clicked, this, &JobSheetPanel::saveWork);
    connect(m_cancel, &QPushButton::clicked, this, &JobSheetPanel::cancelWork);
    // Starts closed with every command off, since m_allowed is false and no job is set yet.
    setEntryOpen(false);
}

void JobSheetPanel::setJob(const QString& jobNo)
{
    m_jobNo = jobNo;
    // Closing first drops any half-typed entry that belonged to the previous job.
    setEntryOpen(false);
    reload();
}

void JobSheetPanel::setWorkNames(const QStringList& names)
{
    m_work->clear();
    m_work->addItems(names);
}

void JobSheetPanel::setCommandsAllowed(bool allowed)
{
    m_allowed = allowed;
    // Withdrawing permission closes an open entry; granting it keeps an open one open but never
    // opens a closed one.
    setEntryOpen(m_entryOpen && allowed);
}

int JobSheetPanel::rowCount() const { return m_table->rowCount(); }

void JobSheetPanel::reload()
{
    // With no job number, as while a new job is being added, the grid is emptied without a query.
    if (m_jobNo.isEmpty()) {
        m_table->setRowCount(0);
        return;
    }
    // Rows are collected first and written afterwards, so the grid is resized once; the query's
    // order puts the highest JOB_AUTO last.
    QList<std::pair<QString, QString>> work;
    db::ForEachRow(m_connection,
                   QStringLiteral("select JOB_AUTO, JOB_NAME from job where SERV_NO = :n order by JOB_AUTO"),
                   {{QStringLiteral(":n"), m_jobNo}},
                   [&work](const QSqlQuery& q) { work.append({q.value(0).toString(), q.value(1).toString()}); });
    m_table->setRowCount(int(work.size()));
    for (int row = 0; row < work.size(); ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(work[row].first));
        m_table->setItem(row, 1, new QTableWidgetItem(work[row].second));
    }
    // Selecting the last row makes edit and delete act on the highest JOB_AUTO unless the user
    // picks another row.
    if (m_table->rowCount() > 0)
        m_table->selectRow(m_table->rowCount() - 1);
}

void JobSheetPanel::setEntryOpen(bool open)
{
    m_entryOpen = open;
    // Commands need permission, a closed entry row and a job. Edit and delete also need a level
    // that LevelMayEdit accepts. The grid is disabled while the entry is open, so the current row
    // cannot change under an edit.
    const bool commands = m_allowed && !open && !m_jobNo.isEmpty();
    for (QPushButton* b : {m_add, m_edit, m_delete, m_print})
        b->setEnabled(commands);
    // Levels 4 and 5 add work but change or remove none.
    for (QPushButton* b : {m_edit, m_delete})
        b->setEnabled(commands && LevelMayEdit(UserLevel));
    m_entry->setVisible(open);
    m_table->setEnabled(!open);
}

void JobSheetPanel::addWork()
{
    // A JOB_AUTO of 0 tells SaveWork to add a new item rather than change one.
    m_editingAuto = 0;
    m_work->setCurrentText(QString());
    setEntryOpen(true);
    m_work->setFocus();
}

void JobSheetPanel::editWork()
{
    if (!LevelMayEdit(UserLevel))
        return;
    if (m_table->rowCount() == 0) {
        Dialogs().info(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
        return;
    }
    // currentRow is -1 when no row is current; qMax then falls back to row 0, the first item.
    const int row = qMax(0, m_table->currentRow());
    m_editingAuto = m_table->item(row, 0)->text().toInt();
    m_work->setCurrentText(m_table->item(row, 1)->text());
    setEntryOpen(true);
}

void JobSheetPanel::saveWork()
{
    // SaveWork returns an empty text on success or a message; after a message the entry stays open
    // with the typed text kept.
    const QString problem = jobsheet::SaveWork(m_connection, m_jobNo, m_editingAuto, m_work->currentText());
    if (!problem.isEmpty()) {
        Dialogs().info(problem);
        return;
    }
    setEntryOpen(false);
    reload();
}

void JobSheetPanel::deleteWork()
{
    if (!LevelMayEdit(UserLevel))
        return;
    if (m_table->rowCount() == 0) {
        Dialogs().info(QStringLiteral("ไม่มีรายการให้ลบ..."));
        return;
    }
    if (!Dialogs().question(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    const int row = qMax(0, m_table->currentRow());
    // The grid reloads even after a failed delete, so it shows what the table actually holds.
    const QString problem = jobsheet::DeleteWork(m_connection, m_table->item(row, 0)->text().toInt());
    if (!problem.isEmpty())
        Dialogs().info(problem);
    reload();
}

void JobSheetPanel::cancelWork() { setEntryOpen(false); }
