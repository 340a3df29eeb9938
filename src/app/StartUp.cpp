/*
 * Settles, before the main window exists, which data folder and database file this run uses, and
 * brings the file to the program's schema. PrepareDataFolder chooses the folder: the override,
 * then the app-path file, then the user's own folder. It stores the choice in the globals through
 * SetDataFolder, offers to create an empty shop when the file is missing, and opens a probe
 * connection. A corrupt local file leads to offerRescue, which checks a level-1 login against the
 * damaged file, copies the file as it is, repairs it and reopens it. LoadShopGlobals later fills
 * the shop globals from the first shopsys row.
 */
#include "app/StartUp.h"
#include "common/Globals.h"
#include "data/Database.h"
#include "data/NewDataFolder.h"
#include "data/SchemaUpgrade.h"
#include "common/Dialogs.h"
#include "common/Log.h"
#include "app/DataTools.h"
#include "app/UserAccounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <QStandardPaths>
#include <filesystem>

namespace {
QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

// Asks for the first administrator's password twice; empty when cancelled.
QString askAdminPassword()
{
    // Loops until two matching, non-empty entries are given. A cancel at either prompt returns
    // empty, which callers take as giving up.
    for (;;) {
        QString first;
        QString second;
        if (!Dialogs().password(QStringLiteral("สร้างแฟ้มข้อมูลใหม่"),
                                QStringLiteral("กำหนดรหัสผ่านของผู้ดูแลระบบ (admin)"), first))
            return {};
        if (!Dialogs().password(QStringLiteral("สร้างแฟ้มข้อมูลใหม่"),
                                QStringLiteral("พิมพ์รหัสผ่านอีกครั้ง"), second))
            return {};
        // An empty first entry is refused before the comparison, so an empty password is never
        // returned as a choice.
        if (first.isEmpty())
            Dialogs().info(QStringLiteral("รหัสผ่านต้องไม่ว่าง"));
        else if (first != second)
            Dialogs().info(QStringLiteral("รหัสผ่านทั้งสองครั้งไม่ตรงกัน กรุณาพิมพ์ใหม่"));
        else
            return first;
    }
}
const QString RescueTitle = QStringLiteral("ซ่อมแฟ้มข้อมูล");
const QString RescueQuestion = QStringLiteral(
    "ผู้ใช้ระดับ 1 ต้องการสำรองแฟ้มนี้ไว้ตามสภาพ แล้วตรวจซ่อมแฟ้มข้อมูลตอนนี้หรือไม่?");

// Brings the file to the program's schema; false (and says why) otherwise.
bool upgraded()
{
    db::Connection connection(QStringLiteral("startup"));
    // Either the open error or the problem UpgradeSchema reports ends up in this one string, so a
    // single empty check covers both steps.
    QString problem = connection.isOpen() ? UpgradeSchema(connection) : connection.openError();
    if (problem.isEmpty())
        return true;
    Dialogs().info(problem);
    return false;
}

// A damaged file stops the start before the main window, where the data
// tools live: a level-1 user may keep a copy of it as it is and repair it
// here. True when the file opens for work afterwards.
bool offerRescue(const db::Connection& failed)
{
    // Declining here leaves the file untouched and ends the start.
    if (!Dialogs().question(failed.openError() + QStringLiteral("\n\n") + RescueQuestion))
        return false;
    QString userName;
    QString password;
    if (!Dialogs().input(RescueTitle, QStringLiteral("ชื่อผู้ใช้ (ระดับ 1)"), userName)
        || !Dialogs().password(RescueTitle, QStringLiteral("รหัสผ่าน"), password))
        return false;
    users::LoginResult login;
    // The damaged file is opened only to check the user. If it does not open, Login is not called
    // and login keeps its default value.
    try {
        const auto damaged = db::Connection::OpenDamaged(QStringLiteral("rescue"), DatabaseFile);
        if (damaged->isOpen())
            login = users::Login(*damaged, userName, password);
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "the users of the damaged file could not be read:" << e.detail();
        Dialogs().info(QStringLiteral("อ่านรายชื่อผู้ใช้ในแฟ้มที่เสียหายไม่ได้ จึงตรวจสอบสิทธิ์ไม่ได้\n%1").arg(e.detail()));
        return false;
    }
    // A failed login and a valid login below level 1 both stop here, each with its own message.
    if (!login.ok || login.level != 1) {
        Dialogs().info(login.ok ? QStringLiteral("ต้องเป็นผู้ใช้ระดับ 1 จึงซ่อมแฟ้มข้อมูลได้") : users::LoginFailedMessage);
        return false;
    }
    // The as-is copy is made before Repair touches the file, and a failed copy ends the rescue, so
    // the repair never runs without that copy.
    const datatools::Outcome copy = datatools::CopyAsItIs(DatabaseFile, DataFolder);
    Dialogs().info(copy.message);
    if (!copy.ok)
        return false;
    const datatools::Outcome repair = datatools::Repair(DatabaseFile);
    if (!repair.ok) {
        qCWarning(lcBenchkeep) << "repair at start-up failed:" << repair.message << repair.log;
        Dialogs().info(repair.message);
        return false;
    }
    // A repair that reports success is still confirmed by opening a fresh connection.
    db::Connection again(QStringLiteral("startup"));
    if (!again.isOpen()) {
        Dialogs().info(QStringLiteral("ซ่อมแล้วแต่ยังเปิดแฟ้มข้อมูลไม่ได้ ให้ใช้สำเนาสำรองล่าสุดแทน\n%1").arg(again.openError()));
        return false;
    }
    // The repair's message is shown only after the reopen works. The caller then runs the schema
    // upgrade.
    Dialogs().info(repair.message);
    return true;
}

// Makes the user's own data folder readable by that user only: it holds the
// shop's customers and the users' password hashes. False, with the reason in
// `problem`, when it cannot be made.
bool makePrivateFolder(const QString& folder, QString& problem)
{
    // Going through UTF-16 keeps non-ASCII folder names intact for std::filesystem.
    const std::filesystem::path path(folder.toStdU16String());
    std::error_code error;
    // An existing folder is accepted as it is, and its permissions are not changed.
    if (std::filesystem::is_directory(path, error))
        return true;
    // Permissions are set only after the folder was created without error. On POSIX, owner_all
    // gives mode 0700; on Windows only the read-only attribute is affected.
    std::filesystem::create_directories(path, error);
    if (!error)
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    if (!error)
        return true;
    qCWarning(lcBenchkeep) << "making the data folder" << folder << "failed:" << error.message().c_str();
    problem = QStringLiteral("สร้างโฟลเดอร์ข้อมูล %1 ไม่ได้: %2").arg(folder, QString::fromLocal8Bit(error.message()));
    return false;
}

// The data folder of this start (see PrepareDataFolder); empty, with a Thai
// message in `problem`, when none can be named.
QString chosenDataFolder(const QString& workingFolder, const QString& dataFolderOverride, bool& usersOwnFolder,
                         QString& problem)
{
    // An explicit override wins. Next comes the app-path file in the working folder, then the
    // user's own folder. Only that last case sets usersOwnFolder.
    if (!dataFolderOverride.isEmpty())
        return dataFolderOverride;
    const QString appPath = QDir(workingFolder).filePath(AppPathFileName);
    // Once the app-path file exists, it decides the folder even if it is unreadable or empty.
    // ReadAppPath then returns empty with a problem, and the user's folder is not tried.
    if (QFileInfo::exists(appPath))
        return ReadAppPath(workingFolder, &problem);
    usersOwnFolder = true;
    const QString folder = UserDataFolder();
    if (folder.isEmpty())
        problem = QStringLiteral("ไม่พบแฟ้ม %1 และระบบไม่มีโฟลเดอร์ข้อมูลของผู้ใช้ "
                                 "ให้ระบุโฟลเดอร์ข้อมูลด้วย --data-folder")
                      .arg(appPath);
    return folder;
}
} // namespace

QString ReadAppPath(const QString& workingFolder, QString* problem)
{
    const QString path = QDir(workingFolder).filePath(AppPathFileName);
    QFile file(path);
    // `problem` must not be null: both failure paths write to it without checking.
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("อ่านแฟ้ม %1 ซึ่งระบุโฟลเดอร์ข้อมูลไม่ได้: %2").arg(path, file.errorString());
        return {};
    }
    // The file holds only the folder path as UTF-8 text, and surrounding whitespace and newlines
    // are trimmed away.
    const QString folder = QString::fromUtf8(file.readAll()).trimmed();
    if (folder.isEmpty()) {
        *problem = QStringLiteral("แฟ้ม %1 ไม่ได้ระบุโฟลเดอร์ข้อมูล").arg(path);
        return {};
    }
    return withSeparator(folder);
}

QString UserDataFolder()
{
    // AppDataLocation depends on the application and organisation names set on the application
    // object. It is empty when the platform has no such place.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : withSeparator(folder);
}

void SetDataFolder(const QString& folder)
{
    DataFolder = withSeparator(folder);
    // A folder that names a server holds database.uri instead of data.abs.
    DatabaseFile = QFileInfo::exists(DataFolder + DatabaseUriFileName) ? DataFolder + DatabaseUriFileName
                                                                      : DataFolder + DatabaseFileName;
    // Every folder choice, local or shared, sets DbMaxConnections to 5 and DbMultiUser to true.
    DbMaxConnections = 5;
    DbMultiUser = true;
}

bool PrepareDataFolder(const QString& workingFolder, const QString& dataFolderOverride)
{
    bool usersOwnFolder = false;
    QString problem;
    const QString folder = chosenDataFolder(workingFolder, dataFolderOverride, usersOwnFolder, problem);
    if (folder.isEmpty()) {
        Dialogs().info(problem);
        return false;
    }
    SetDataFolder(folder);

    // The user's own folder is made together with the shop, when the user
    // agrees below; any other missing folder may be a share that is down.
    if (!usersOwnFolder && !QFileInfo(DataFolder).isDir()) {
        Dialogs().info(QStringLiteral("เข้าถึงโฟลเดอร์ข้อมูล %1 ไม่ได้\n"
                                      "ตรวจสอบว่าเครื่องที่เก็บข้อมูลเปิดอยู่และต่อเครือข่ายแล้ว")
                           .arg(DataFolder));
        return false;
    }
    if (!QFileInfo::exists(DatabaseFile)) {
        // Only on purpose: a missing file may be a share that is down.
        if (!Dialogs().question(QStringLiteral("ไม่พบแฟ้มข้อมูล %1\n"
                                               "ต้องการสร้างแฟ้มข้อมูลใหม่ (ว่าง) ที่นี่หรือไม่?")
                                    .arg(DatabaseFile)))
            return false;
        // The password is asked for before any folder is made, so a cancel leaves nothing on disk.
        const QString password = askAdminPassword();
        if (password.isEmpty())
            return false;
        // Only the user's own folder is created here. An override or app-path folder must already
        // exist, as checked above.
        if (usersOwnFolder && !makePrivateFolder(DataFolder, problem)) {
            Dialogs().info(problem);
            return false;
        }
        // CreateDataFolder returns an empty string on success and a message to show otherwise.
        const QString notCreated = CreateDataFolder(DataFolder, password);
        if (!notCreated.isEmpty()) {
            Dialogs().info(notCreated);
            return false;
        }
    }
    // The probe is opened after any creation, so a new file goes through the same open and upgrade
    // as an existing one.
    db::Connection probe(QStringLiteral("startup"));
    if (!probe.isOpen()) {
        qCWarning(lcBenchkeep) << "start-up could not open" << DatabaseFile << ":" << probe.openError();
        // Rescue is offered only for a corrupt file reached as a local path. A server location, or
        // any other kind of failure, just shows the open error. The upgrade runs only after a
        // successful rescue.
        if (probe.openFailure() == db::Error::Kind::Corrupt && !db::IsServerLocation(DatabaseFile))
            return offerRescue(probe) && upgraded();
        Dialogs().info(probe.openError());
        return false;
    }
    return upgraded();
}

void LoadShopGlobals()
{
    // Leaves the shop globals unchanged when the file does not open or shopsys has no row.
    db::Connection connection(QStringLiteral("main"));
    if (!connection.isOpen())
        return;
    // Only the first row is read, and any later rows are ignored.
    QSqlQuery shop = db::Run(connection, QStringLiteral(" select * from shopsys "));
    if (!shop.next())
        return;
    const QSqlRecord r = shop.record();
    ShopName = r.value(QStringLiteral("OF_NAME")).toString();
    ShopAddress1 = r.value(QStringLiteral("OF_ADD1")).toString();
    ShopAddress2 = r.value(QStringLiteral("OF_ADD2")).toString();
    ShopAddress4 = r.value(QStringLiteral("OF_ADD4")).toString();
    ShopZip = r.value(QStringLiteral("OF_ZIP")).toString();
    ShopTel = r.value(QStringLiteral("OF_TEL")).toString();
    // The VAT fields are kept as text through toString, whatever type the columns have.
    ShopHaveVat = r.value(QStringLiteral("HAVE_VAT")).toString();
    ShopTypeVat = r.value(QStringLiteral("TYPE_VAT")).toString();
}
