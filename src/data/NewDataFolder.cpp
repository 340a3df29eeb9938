/*
 * Creates a shop database from nothing, either as the SQLite file data.abs in a data folder or
 * inside an empty PostgreSQL database. Both paths end in fillDatabase, which runs the schema's
 * create statements for the chosen engine, then the settings rows and the first administrator, all
 * in one transaction. The SQLite path checks the request first, builds the file under a .new name
 * through a temporary named Qt connection, renames it into place and then makes the picture
 * folders. The server path first refuses a database that already has tables.
 */
#include "data/NewDataFolder.h"
#include "data/Database.h"
#include "data/DefaultSettings.h"
#include "data/PasswordHash.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// The picture folders a shop fills by hand, each with its placeholder.
void makePictureFolders(const QDir& folder)
{
    // An existing temp.jpg is kept as it is. Nothing here reports back, so a folder or picture
    // that cannot be made does not fail the creation.
    for (const char* name : {"pict_map", "pict_part", "pict_pro"}) {
        folder.mkpath(QLatin1String(name));
        const QString placeholder = folder.filePath(QLatin1String(name) + QStringLiteral("/temp.jpg"));
        if (!QFile::exists(placeholder)) {
            QImage blank(64, 64, QImage::Format_RGB32);
            blank.fill(Qt::white);
            blank.save(placeholder, "JPG");
        }
    }
}

// Fills an open, empty database with every table, the settings rows and the
// first administrator, in one transaction; false with a reason on failure.
bool fillDatabase(QSqlDatabase& database, schema::Engine engine, const QString& adminPassword, QString& problem)
{
    QSqlQuery query(database);
    // With one transaction, a failure at any statement leaves an empty database rather than a
    // partial schema.
    if (!database.transaction()) {
        problem = database.lastError().text();
        return false;
    }
    bool ok = true;
    for (const QString& sql : schema::CreateStatements(engine)) {
        if (!query.exec(sql)) {
            // The failing statement is appended in brackets so the message shows which create
            // failed.
            problem = query.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
            ok = false;
            break;
        }
    }
    if (ok)
        ok = InsertDefaultSettings(database, problem)
          && InsertUser(database, FirstAdminName, HashPassword(adminPassword), QStringLiteral("ผู้ดูแลระบบ"), 1,
                        problem);
    // Commit is tried only when every step succeeded. A failed commit joins the rollback below.
    if (ok && !database.commit()) {
        problem = database.lastError().text();
        ok = false;
    }
    if (!ok)
        database.rollback();
    return ok;
}

// Builds the whole database in `file`; false with a reason on failure.
bool buildDatabase(const QString& file, const QString& adminPassword, QString& problem)
{
    // The name includes the file path, so creations of different files never share one Qt
    // connection name.
    const QString name = QStringLiteral("bk-create-") + file;
    bool ok = true;
    {
        // The handle lives only inside this block, so it is destroyed before removeDatabase runs
        // and no copy of the connection is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(file);
        if (!database.open()) {
            problem = database.lastError().text();
            ok = false;
        } else {
            ok = fillDatabase(database, schema::Engine::Sqlite, adminPassword, problem);
            database.close();
        }
    }
    // Runs on success and failure alike, so no named connection is left registered.
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

QString CreateDataFolder(const QString& folder, const QString& adminPassword)
{
    // Everything is checked before anything is made: a refused request
    // leaves no empty folder behind.
    if (adminPassword.isEmpty())
        return QStringLiteral("ต้องกำหนดรหัสผ่านของผู้ดูแลระบบ");
    QDir dir(folder);
    const QString target = dir.filePath(DatabaseFileName);
    if (QFile::exists(target))
        return QStringLiteral("มีแฟ้มข้อมูล %1 อยู่แล้ว จะไม่เขียนทับ").arg(target);
    if (QFile::exists(dir.filePath(DatabaseUriFileName)))
        return QStringLiteral("โฟลเดอร์ %1 ใช้ฐานข้อมูลบนเครื่องแม่ข่ายตามแฟ้ม %2 อยู่แล้ว จะไม่สร้างแฟ้มข้อมูลที่ไม่มีใครใช้")
            .arg(folder, DatabaseUriFileName);
    if (!dir.exists() && !QDir().mkpath(folder))
        return QStringLiteral("สร้างโฟลเดอร์ข้อมูล %1 ไม่ได้").arg(folder);

    // Built under another name and renamed at the end, so that a half-made
    // file can never be taken for the shop's data.
    const QString partial = target + QStringLiteral(".new");
    // A .new file left by an earlier failed run is removed first, so the build always starts from
    // a file that does not exist yet.
    QFile::remove(partial);
    QString problem;
    if (!buildDatabase(partial, adminPassword, problem)) {
        QFile::remove(partial);
        return QStringLiteral("สร้างแฟ้มข้อมูลไม่สำเร็จ: %1").arg(problem);
    }
    // QFile::rename does not overwrite an existing file. If data.abs appeared meanwhile, the
    // rename fails, the built file is discarded and the same refusal message is returned.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return QStringLiteral("มีแฟ้มข้อมูล %1 อยู่แล้ว จะไม่เขียนทับ").arg(target);
    }
    // Picture folders are made only after the database is in place.
    makePictureFolders(dir);
    return {};
}

bool IsEmptyServerDatabase(QSqlDatabase& database, QString& problem)
{
    QSqlQuery query(database);
    // Counts only tables in the connection's current schema; tables in other schemas do not make
    // it non-empty.
    if (!query.exec(QStringLiteral("select count(*) from information_schema.tables"
                                   " where table_schema = current_schema()"))
        || !query.next()) {
        problem = query.lastError().text();
        return false;
    }
    // Even a single table refuses the database, so an existing shop's data is never built over.
    if (query.value(0).toInt() != 0) {
        problem = QStringLiteral("ฐานข้อมูลปลายทางมีตารางอยู่แล้ว จะไม่เขียนทับ");
        return false;
    }
    return true;
}

QString CreateServerDatabase(const QString& uri, const QString& adminPassword)
{
    if (adminPassword.isEmpty())
        return QStringLiteral("ต้องกำหนดรหัสผ่านของผู้ดูแลระบบ");
    const QString name = QStringLiteral("bk-create-server");
    QString problem;
    // ok starts false, so a failed open returns the message OpenServer put in problem.
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        if (db::OpenServer(database, uri, &problem)) {
            // Emptiness is checked before filling, so the create statements never run against a
            // database that already has tables.
            ok = IsEmptyServerDatabase(database, problem)
              && fillDatabase(database, schema::Engine::Postgres, adminPassword, problem);
            database.close();
        }
    }
    // As with the file path, the connection is removed after its handle has left scope.
    QSqlDatabase::removeDatabase(name);
    return ok ? QString() : QStringLiteral("สร้างฐานข้อมูลไม่สำเร็จ: %1").arg(problem);
}
