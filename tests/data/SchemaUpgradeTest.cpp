/*
 * Checks UpgradeSchema, which raises a database's stored schema_info version to
 * schema::CurrentVersion by applying UpgradeStep lists in order. Most tests pass steps numbered
 * past the current version, so they are always pending. The first-version tests build a database
 * from the checked-in fixtures, apply the real steps up to a chosen version and then upgrade the
 * rest. shape renders tables, column types, indexes and triggers as sorted text, so
 * FirstDifference can compare an upgraded database with a fresh one. Catalog queries are chosen
 * per engine, so the same tests run on an SQLite file or on the test server.
 */
#include "Golden.h"
#include "SourceTree.h"
#include "TempDataFolder.h"
#include "data/NewDataFolder.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/StockOnHand.h"

#include <QFile>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {
// Reads the version row of schema_info.
int storedVersion(const db::Connection& c)
{
    return db::Value(c, QStringLiteral("select version from schema_info")).toInt();
}

// Versions after the program's own newest.
int later(int n) { return schema::CurrentVersion() + n; }

// Counts indexes of that name in the engine's catalog; true for one or more.
bool hasIndex(const db::Connection& c, const QString& name)
{
    const QString sql = c.isPostgres() ? QStringLiteral("select count(*) from pg_indexes where indexname = :n")
                                       : QStringLiteral("select count(*) from sqlite_master where type = 'index' and name = :n");
    return db::Value(c, sql, {{QStringLiteral(":n"), name}}).toInt() > 0;
}

// Every table with its columns and types, every index as the engine keeps
// it, and every trigger by name, one line each.
QString shape(const db::Connection& c)
{
    QStringList lines;
    // One line per column, as table.column type.
    for (const QString& table : c.database().tables()) {
        const QSqlRecord record = c.database().record(table);
        for (int i = 0; i < record.count(); ++i)
            lines << QStringLiteral("%1.%2 %3").arg(table, record.fieldName(i), record.field(i).metaType().name());
    }
    QSqlQuery indexes = db::Run(
        c, c.isPostgres() ? QStringLiteral("select indexdef from pg_indexes where schemaname = 'public'")
                          : QStringLiteral("select sql from sqlite_master where type = 'index' and sql is not null"));
    while (indexes.next())
        lines << indexes.value(0).toString();
    QSqlQuery triggers = db::Run(
        c, c.isPostgres() ? QStringLiteral("select 'trigger ' || trigger_name || ' ' || event_manipulation from "
                                           "information_schema.triggers where trigger_schema = 'public'")
                          : QStringLiteral("select 'trigger ' || name from sqlite_master where type = 'trigger'"));
    while (triggers.next())
        lines << triggers.value(0).toString();
    // Sorting removes any dependence on catalog order, so two databases built in different orders
    // compare equal.
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// Reads a fixture one statement per line: blank lines and lines starting with "--" are skipped and
// one trailing semicolon is dropped, so a statement spread over several lines would run in pieces.
// An unreadable file throws std::runtime_error.
QStringList statements(const QString& fixture)
{
    QFile file(SourceFile(QStringLiteral("tests/data/fixtures/") + fixture));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(("cannot read " + file.fileName() + ": " + file.errorString()).toStdString());
    QStringList list;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("--")))
            list << line.trimmed().chopped(line.trimmed().endsWith(QLatin1Char(';')) ? 1 : 0);
    return list;
}

// A database as the first release made it, from the checked-in fixtures: a
// data.abs, or on a server run a new database on the test server.
class FirstVersionFile {
public:
    FirstVersionFile()
    {
        const bool server = TempDataFolder::ServerRun();
        const QString name = QStringLiteral("first-version");
        {
            // Its own connection name keeps it apart from Connection's names, and the block ends
            // d's scope before removeDatabase, as Qt requires.
            QSqlDatabase d = QSqlDatabase::addDatabase(server ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
            QString problem;
            if (server) {
                // On a server run the temporary directory holds only a database.uri file with the
                // new database's URI, which Connection later opens through location().
                const QString uri = TempDataFolder::NewEmptyServerDatabase();
                QFile file(location());
                if (!file.open(QIODevice::WriteOnly) || file.write(uri.toUtf8() + '\n') < 0)
                    throw std::runtime_error(("cannot write " + file.fileName()).toStdString());
                if (!db::OpenServer(d, uri, &problem))
                    throw std::runtime_error(problem.toStdString());
            } else {
                d.setDatabaseName(location());
                if (!d.open())
                    throw std::runtime_error(d.lastError().text().toStdString());
            }
            // The engine's own schema fixture runs first, then the shared rows fixture.
            const QStringList sql = statements(server ? QStringLiteral("schema-v1.postgres.sql")
                                                      : QStringLiteral("schema-v1.sqlite.sql"))
                + statements(QStringLiteral("schema-v1-rows.sql"));
            for (const QString& statement : sql) {
                QSqlQuery q(d);
                // The first failing statement throws with its text appended, so a fixture error
                // names the statement.
                if (!q.exec(statement))
                    throw std::runtime_error((q.lastError().text() + " [" + statement + "]").toStdString());
            }
            d.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // data.abs, or database.uri naming the server database.
    QString location() const
    {
        return m_dir.filePath(TempDataFolder::ServerRun() ? DatabaseUriFileName : DatabaseFileName);
    }

private:
    // The temporary directory, and the file or URI in it, last as long as the object.
    QTemporaryDir m_dir;
};
} // namespace

TEST(SchemaUpgrade, AppliesPendingStepsInOrderEachWithItsVersion)
{
    TempDataFolder folder;
    db::Connection c;
    const QList<UpgradeStep> steps = {
        {later(1), {QStringLiteral("alter table brand add column NOTE varchar(20) default ''")}},
        {later(2), {QStringLiteral("update brand set NOTE = 'x'")}},
    };
    // Both steps are pending, so the stored version rises past CurrentVersion to later(2).
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(storedVersion(c), later(2));
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty()); // nothing left to do
    EXPECT_EQ(storedVersion(c), later(2));
}

TEST(SchemaUpgrade, AFailedStepLeavesThePreviousVersion)
{
    TempDataFolder folder;
    db::Connection c;
    const QList<UpgradeStep> steps = {
        {later(1), {QStringLiteral("alter table brand add column NOTE varchar(20) default ''")}},
        {later(2), {QStringLiteral("alter table brand add column EXTRA varchar(5)"), QStringLiteral("not sql at all")}},
    };
    // The later(2) step holds a valid ALTER and then a bad statement; an error comes back and the
    // whole step is undone, so EXTRA is absent and later(1) stays recorded.
    EXPECT_FALSE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(storedVersion(c), later(1));
    EXPECT_EQ(c.database().record(QStringLiteral("brand")).indexOf(QStringLiteral("EXTRA")), -1);
}

TEST(SchemaUpgrade, AFileFromANewerProgramIsRefused)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("update schema_info set version = 99"));
    // Called with the program's own steps, the upgrade refuses the higher stored version and
    // leaves 99 in place.
    EXPECT_FALSE(UpgradeSchema(c).isEmpty());
    EXPECT_EQ(storedVersion(c), 99);
}

TEST(SchemaUpgrade, TheServerRunsItsOwnStatementsWhereAStepGivesThem)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("insert into brand (BRAND) values ('x')"));
    // The third member holds the server's statements: that list runs on a server, the second list
    // everywhere else.
    const QList<UpgradeStep> steps = {{later(1), {QStringLiteral("update brand set BRAND = 'file'")},
                                       {QStringLiteral("update brand set BRAND = 'server'")}}};
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(db::Value(c, QStringLiteral("select BRAND from brand")).toString(),
              folder.onServer() ? QStringLiteral("server") : QStringLiteral("file"));
}

TEST(SchemaUpgrade, AFirstVersionFileComesUpAsANewFileWithItsRows)
{
    FirstVersionFile old;
    db::Connection c(QStringLiteral("old"), old.location());
    ASSERT_TRUE(c.isOpen()) << c.openError().toStdString();
    ASSERT_EQ(storedVersion(c), 1);
    ASSERT_TRUE(hasIndex(c, QStringLiteral("ix_service1_spr_no")));

    // An empty string means the upgrade succeeded.
    EXPECT_EQ(UpgradeSchema(c), QString());
    EXPECT_EQ(storedVersion(c), schema::CurrentVersion());
    for (const char* gone : {"ix_service1_spr_no", "ix_invoice1_pro_no", "ix_order1_pro_no"})
        EXPECT_FALSE(hasIndex(c, QLatin1String(gone))) << gone;
    for (const char* made : {"ix_service1_spr_no_stk_post_qty", "ix_invoice1_pro_no_stk_post_pro_qty",
                             "ix_order1_pro_no_stk_post_pro_qty"})
        EXPECT_TRUE(hasIndex(c, QLatin1String(made))) << made;
    // Every table, column and index of a file made today, and no other.
    TempDataFolder fresh;
    db::Connection made(QStringLiteral("fresh"), fresh.databaseFile());
    const QString difference = FirstDifference(shape(made), shape(c));
    EXPECT_TRUE(difference.isEmpty()) << "- new file, + upgraded\n" << difference.toStdString();
    // The rows are still there, and the stock sums read them.
    EXPECT_EQ(db::Value(c, QStringLiteral("select CUST_NAME from customer where CUST_NO = '00001'")).toString(),
              QStringLiteral("คุณเอ"));
    EXPECT_EQ(db::Value(c, QStringLiteral("select OF_NAME from shopsys")).toString(), QStringLiteral("ร้านซ่อมดี"));
    // The shop has no PromptPay target yet, so no document prints a QR until
    // one is typed; then all three carry it.
    EXPECT_EQ(db::Value(c, QStringLiteral("select PROMPTPAY_ID || '|' || PROMPTPAY_SLIP || PROMPTPAY_BILL || "
                                          "PROMPTPAY_RECEIPT from shopsys")).toString(),
              QStringLiteral("|111"));
    // 7.0 is what StockOnHand sums from the fixture's rows for B100.
    EXPECT_DOUBLE_EQ(StockOnHand(c, QStringLiteral("B100")), 7.0);
    // The part codes of the lines already there are kept, and a new line's too.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from line_code where CODE = 'B100'")).toInt(), 1);
    db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO) values ('S6700001', 'c-200')"));
    // Inserted as c-200 and found as C-200, so new codes are kept in capitals.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from line_code where CODE = 'C-200'")).toInt(), 1);
}

// A file of each later version gains the indexes of the steps after it (2 -> 3
// the customer orders, 3 -> 4 the sold items by posting mark, 5 -> 6 the
// billing key with the due date, 6 -> 7 the history searches' indexes in
// capitals, 7 -> 8 the finished jobs not yet returned, 8 -> 9 the kept
// table of the lines' part codes; the progress state's index of 4 -> 5 gives
// way to the finished jobs'; 9 -> 10 the shop's PromptPay columns) and ends
// as a new file is made.
TEST(SchemaUpgrade, ALaterVersionFileGainsTheIndexesOfTheStepsAfterIt)
{
    const struct {
        int version;
        QStringList made;
    } cases[] = {
        {2, {"ix_customer_cust_add4_cust_no", "ix_customer_cust_add5_cust_no", "ix_customer_cust_group_cust_no",
             "ix_invoice1_stk_post_inv_no", "ix_service_pbill_substr_due_date_7_4_substr_due_date_4_2_sub",
             "ix_service_upper_ser_no1_serv_no", "ix_service_upper_cust_name_serv_no", "ix_service1_upper_spr_no_serv_no_auto",
             "ix_service_finished_jobs"}},
        {3, {"ix_invoice1_stk_post_inv_no", "ix_service_pbill_substr_due_date_7_4_substr_due_date_4_2_sub",
             "ix_service_upper_ser_no1_serv_no", "ix_service_upper_cust_name_serv_no", "ix_service1_upper_spr_no_serv_no_auto",
             "ix_service_finished_jobs"}},
        {4, {"ix_service_pbill_substr_due_date_7_4_substr_due_date_4_2_sub",
             "ix_service_upper_ser_no1_serv_no", "ix_service_upper_cust_name_serv_no", "ix_service1_upper_spr_no_serv_no_auto", "ix_service_finished_jobs"}},
        {5, {"ix_service_pbill_substr_due_date_7_4_substr_due_date_4_2_sub",
             "ix_service_upper_ser_no1_serv_no", "ix_service_upper_cust_name_serv_no", "ix_service1_upper_spr_no_serv_no_auto", "ix_service_finished_jobs"}},
        {6, {"ix_service_upper_ser_no1_serv_no", "ix_service_upper_cust_name_serv_no", "ix_service1_upper_spr_no_serv_no_auto",
              "ix_service_finished_jobs"}},
        {7, {"ix_service_finished_jobs"}},
        {8, {}},
        {9, {}},
    };
    // Each case builds its own first-version database, since upgrading changes it.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.version);
        FirstVersionFile old;
        db::Connection c(QStringLiteral("old"), old.location());
        ASSERT_TRUE(c.isOpen()) << c.openError().toStdString();
        // A file as that version left it: the first release's file and the steps up to it.
        QList<UpgradeStep> upTo;
        // The steps up to and including t.version, which reproduce a database as that version left
        // it.
        for (const UpgradeStep& step : UpgradeSteps())
            if (step.version <= t.version)
                upTo << step;
        ASSERT_EQ(UpgradeSchema(c, upTo), QString());
        ASSERT_EQ(storedVersion(c), t.version);
        // Before the full upgrade none of the listed indexes exist yet.
        for (const QString& index : t.made)
            EXPECT_FALSE(hasIndex(c, index)) << index.toStdString();

        EXPECT_EQ(UpgradeSchema(c), QString());
        EXPECT_EQ(storedVersion(c), schema::CurrentVersion());
        for (const QString& index : t.made)
            EXPECT_TRUE(hasIndex(c, index)) << index.toStdString();
        // The names "old" and "fresh" are reused on every pass; both Connections go out of scope
        // at the end of the loop body, which frees the names for the next case.
        TempDataFolder fresh;
        db::Connection made(QStringLiteral("fresh"), fresh.databaseFile());
        const QString difference = FirstDifference(shape(made), shape(c));
        EXPECT_TRUE(difference.isEmpty()) << "- new file, + upgraded\n" << difference.toStdString();
    }
}
