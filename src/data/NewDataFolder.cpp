#include "NewDataFolder.h"
#include "Database.h"
#include "DefaultSettings.h"
#include "PasswordHash.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// The picture folders a shop fills by hand, each with its placeholder.
void makePictureFolders(const QDir& folder)
{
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

// Builds the whole database in `file`; false with a reason on failure.
bool buildDatabase(const QString& file, const QString& adminPassword, QString& problem)
{
    const QString name = QStringLiteral("bk-create-") + file;
    bool ok = true;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(file);
        if (!database.open()) {
            problem = database.lastError().text();
            ok = false;
        } else {
            QSqlQuery query(database);
            database.transaction();
            QStringList statements = schema::CreateStatements(schema::Engine::Sqlite);
            for (const QString& sql : statements) {
                if (!query.exec(sql)) {
                    problem = query.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
                    ok = false;
                    break;
                }
            }
            if (ok)
                ok = InsertDefaultSettings(database, problem)
                  && InsertUser(database, FirstAdminName, HashPassword(adminPassword),
                                QStringLiteral("ผู้ดูแลระบบ"), 1, problem);
            if (ok)
                ok = database.commit();
            else
                database.rollback();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

QString CreateDataFolder(const QString& folder, const QString& adminPassword)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return QStringLiteral("สร้างโฟลเดอร์ข้อมูล %1 ไม่ได้").arg(folder);
    const QString target = dir.filePath(DatabaseFileName);
    if (QFile::exists(target))
        return QStringLiteral("มีแฟ้มข้อมูล %1 อยู่แล้ว จะไม่เขียนทับ").arg(target);
    if (adminPassword.isEmpty())
        return QStringLiteral("ต้องกำหนดรหัสผ่านของผู้ดูแลระบบ");

    // Built under another name and renamed at the end, so that a half-made
    // file can never be taken for the shop's data.
    const QString partial = target + QStringLiteral(".new");
    QFile::remove(partial);
    QString problem;
    if (!buildDatabase(partial, adminPassword, problem)) {
        QFile::remove(partial);
        return QStringLiteral("สร้างแฟ้มข้อมูลไม่สำเร็จ: %1").arg(problem);
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return QStringLiteral("มีแฟ้มข้อมูล %1 อยู่แล้ว จะไม่เขียนทับ").arg(target);
    }
    makePictureFolders(dir);
    return {};
}
