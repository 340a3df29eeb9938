/*
 * Drives the database tools window. Its three command buttons hand the DatabaseFile global to
 * datatools Compact, Repair or Backup and report each Outcome in the note label and a message box.
 * Access is tied to user level 1 at first activation, on every level change and again inside each
 * command. All of these go through setBusy, which also keeps the commands off once a compact has
 * failed. The backup's target folder comes from a replaceable chooser kept in a function-local
 * static.
 */
#include "app/Tdata_serv_tools.h"
#include "app/DataTools.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "common/Dialogs.h"
#include "common/Log.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

const QString Tdata_serv_tools::Caption = QStringLiteral(" Data Tools");
const QString Tdata_serv_tools::AdminOnlyMessage =
    QStringLiteral("เครื่องมือฐานข้อมูลใช้ได้เฉพาะผู้ใช้ระดับ 1 (Admin) กรุณา Login ก่อน");

namespace {
// Returns the chosen folder, or an empty string when the clerk cancels, which backup takes as no
// backup.
QString chooseWithDialog(QWidget* parent)
{
    // Qt's own chooser, whose texts the program carries in Thai.
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("เลือกโฟลเดอร์สำหรับเก็บสำเนาข้อมูล"), QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

// One chooser is shared by every window; it holds the dialog from first use until SetFolderChooser
// swaps it.
Tdata_serv_tools::FolderChooser& chooser()
{
    static Tdata_serv_tools::FolderChooser current = chooseWithDialog;
    return current;
}

QLabel* note(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}
} // namespace

Tdata_serv_tools::FolderChooser Tdata_serv_tools::SetFolderChooser(FolderChooser next)
{
    FolderChooser previous = chooser();
    // An empty function is never stored; the dialog takes its place, so chooser() always has
    // something to call.
    chooser() = next ? std::move(next) : FolderChooser(chooseWithDialog);
    return previous;
}

Tdata_serv_tools::Tdata_serv_tools(QWidget* parent) : ScreenWindow(QStringLiteral("Tdata_serv_tools"), parent)
{
    setWindowTitle(Caption);
    m_compact = new QPushButton(QStringLiteral("Compact"), this);
    m_compact->setObjectName(QStringLiteral("btnCompact"));
    m_repair = new QPushButton(QStringLiteral("Repair"), this);
    m_repair->setObjectName(QStringLiteral("btnRepair"));
    m_backup = new QPushButton(QStringLiteral("สำรองข้อมูล"), this);
    m_backup->setObjectName(QStringLiteral("btnBackup"));
    m_quit = new QPushButton(QStringLiteral("เลิก"), this);
    m_quit->setObjectName(QStringLiteral("btnQuit"));
    m_shopName = new QLabel(this);
    m_shopName->setObjectName(QStringLiteral("lblShopName"));
    m_note = note(QString(), this);
    m_note->setObjectName(QStringLiteral("lblNote"));
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_compact, 0, 0);
    grid->addWidget(note(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีขนาดโตผิดปกติ"), this), 0, 1);
    grid->addWidget(m_repair, 1, 0);
    grid->addWidget(note(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีปัญหา Index ไม่สามารถค้นหาข้อมูลได้"), this), 1, 1);
    grid->addWidget(m_backup, 2, 0);
    grid->addWidget(note(QStringLiteral("เขียนสำเนาข้อมูลที่สมบูรณ์ไปยังโฟลเดอร์ที่เลือก (เช่น แฟลชไดรฟ์)"), this), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("สถานประกอบการ"), this), 3, 0);
    grid->addWidget(m_shopName, 3, 1);
    grid->addWidget(m_note, 4, 0, 1, 2);
    grid->addWidget(m_quit, 5, 0);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(560);

    connect(m_compact, &QPushButton::clicked, this, &Tdata_serv_tools::compact);
    connect(m_repair, &QPushButton::clicked, this, &Tdata_serv_tools::repair);
    connect(m_backup, &QPushButton::clicked, this, &Tdata_serv_tools::backup);
    connect(m_quit, &QPushButton::clicked, this, &ScreenWindow::closeScreen);
    // Switches the commands as the level changes: level 1 turns them on unless a compact has
    // failed, and any other level turns them off.
    connect(&UserSession::instance(), &UserSession::levelChanged, this, [this](int level) { setBusy(level != 1); });
}

void Tdata_serv_tools::firstActivation()
{
    setBusy(UserLevel != 1);
    if (UserLevel != 1)
        Dialogs().info(AdminOnlyMessage);
}

bool Tdata_serv_tools::allowed()
{
    if (UserLevel == 1)
        return true;
    // A refused command also turns the buttons off and says why.
    setBusy(true);
    Dialogs().info(AdminOnlyMessage);
    return false;
}

void Tdata_serv_tools::setBusy(bool busy)
{
    // A failed compact wins: with m_compactFailed set, setBusy(false) still leaves all three off.
    // The quit button is never touched, so the window can always be closed.
    busy = busy || m_compactFailed;
    for (QPushButton* b : {m_compact, m_repair, m_backup})
        b->setEnabled(!busy);
}

void Tdata_serv_tools::showShopName()
{
    QString problem;
    const QString name = datatools::ShopNameOf(DatabaseFile, &problem);
    // When the file cannot be read, the label shows the reason in brackets, e.g. (reason), in
    // place of a name.
    m_shopName->setText(problem.isEmpty() ? name : QStringLiteral("(%1)").arg(problem));
}

void Tdata_serv_tools::compact()
{
    if (!allowed())
        return;
    // The commands stay off and the wait cursor shows for the whole compact. The cursor is
    // restored before any message box appears.
    setBusy(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const datatools::Outcome o = datatools::Compact(DatabaseFile);
    // The shop name is read from the file again after the compact.
    showShopName();
    QApplication::restoreOverrideCursor();
    // The note names the copy taken before compacting, with native separators; an outcome with no
    // copy clears the note.
    m_note->setText(o.copyFile.isEmpty() ? QString()
                                         : QStringLiteral("สำเนาก่อนบีบอัด: %1").arg(QDir::toNativeSeparators(o.copyFile)));
    // After a failed compact the file is in doubt: no further whole-file
    // work from this window; the commands return when it is opened again.
    m_compactFailed = !o.ok;
    if (m_compactFailed)
        qCWarning(lcBenchkeep) << "compact of" << DatabaseFile << "failed:" << o.message;
    // On success this turns the commands back on; on failure it keeps them off.
    setBusy(m_compactFailed);
    Dialogs().info(o.message);
}

void Tdata_serv_tools::repair()
{
    if (!allowed())
        return;
    setBusy(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const datatools::Outcome o = datatools::Repair(DatabaseFile);
    showShopName();
    QApplication::restoreOverrideCursor();
    // The repair log goes to the note as it is, even when empty.
    m_note->setText(o.log);
    setBusy(false);
    if (o.ok && !o.log.isEmpty()) {
        // The findings: once as the error box, once as a plain message.
        Dialogs().info(o.log);
        Dialogs().info(o.log);
    } else {
        Dialogs().info(o.message);
    }
}

void Tdata_serv_tools::backup()
{
    if (!allowed())
        return;
    // The folder is asked for before anything is disabled, so a cancel leaves the window as it
    // was.
    const QString folder = chooser()(this);
    if (folder.isEmpty())
        return;
    setBusy(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const datatools::Outcome o = datatools::Backup(DatabaseFile, folder);
    QApplication::restoreOverrideCursor();
    // Only a successful backup leaves its message in the note.
    m_note->setText(o.ok ? o.message : QString());
    setBusy(false);
    Dialogs().info(o.message);
}
