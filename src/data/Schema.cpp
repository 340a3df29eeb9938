/*
 * Describes every shop table and index in one place and turns them into SQL for SQLite or
 * PostgreSQL. columns() parses compact column specs into Column lists. buildTables() and
 * buildIndexes() fill the lists that Tables() and Indexes() build once, on first use, and keep for
 * the program's life. CreateStatements() emits the tables, then the indexes, then the trigger-kept
 * line_code table, then schema_info holding CurrentVersion(). TextWidth() and FirstTooLong() look
 * columns up by name, ignoring case, so text lengths can be checked before a write.
 */
#include "data/Schema.h"
#include "common/ThaiDate.h"

#include <QMap>
#include <QRegularExpression>

namespace schema {
namespace {

// Column lists are written compactly: "NAME T11" text(11), "NAME T" text(20),
// F float, S smallint, I integer, A autoinc, G graphic, M memo;
// "NAME{1..4} T80" stands for NAME1 to NAME4.
QList<Column> columns(const QString& spec)
{
    // Matches a whole name token of the form NAME{a..b}, capturing the base name and the two
    // bounds.
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\{(\\d+)\\.\\.(\\d+)\\}$"));
    QList<Column> result;
    // SkipEmptyParts lets a spec end in a comma, as part's spec does before partTail is appended,
    // without producing an empty item.
    for (const QString& item : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // simplified() trims and collapses spaces, so each item splits into a name and a type
        // code. Every item must carry both words, because parts.at(1) reads the second.
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        const QString& code = parts.at(1);
        Column c;
        // Only the first letter of the code picks the type. M, and any letter not listed above,
        // falls to Memo.
        switch (code.at(0).toLatin1()) {
        // "T11" gives width 11; a bare "T" gives 20.
        case 'T': c.type = ColumnType::Text; c.width = code.size() > 1 ? code.mid(1).toInt() : 20; break;
        case 'F': c.type = ColumnType::Float; break;
        case 'S': c.type = ColumnType::SmallInt; break;
        case 'I': c.type = ColumnType::Integer; break;
        case 'A': c.type = ColumnType::AutoInc; break;
        case 'G': c.type = ColumnType::Graphic; break;
        default: c.type = ColumnType::Memo; break;
        }
        const auto m = range.match(parts.at(0));
        if (m.hasMatch()) {
            // "CUST_ADD{1..4} T80" appends CUST_ADD1 to CUST_ADD4, each text(80), reusing c with
            // only its name changed. A lower bound above the upper one appends nothing.
            for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i) {
                c.name = m.captured(1) + QString::number(i);
                result.append(c);
            }
        } else {
            c.name = parts.at(0);
            result.append(c);
        }
    }
    return result;
}

// Shared by service and quo_serv, so a change here alters both tables.
const QString serviceColumns = QStringLiteral(
    "SERV_NO T11, PBILL T11, OF_NO T2, SERV_DATE T10, CUST_NO T10, CUST_NAME T80, CUST_CRE T10,"
    "DISCOUNT F, SDISC F, TAX S, STAX F, TYPE T45, BRAND T45, MODEL T45, COLOR T15, SER_NO1 T45,"
    "SER_NO2 T45, LOCATE T40, STATUS T100, DAMAGE T100, RECIEVE_NO T4, MAKER_NO T10, MAKER_NAME T45,"
    "MAKER_PERC F, FOR_MAKER F, EVAL_DATE T10, FINI_DATE T10, RECV_DATE T10, DUE_DATE T10,"
    "NEXT_DATE T10, NEXT_TIME T5, NEXT_SERV T40, SUM F, TOTAL F, PROCESS S, REM T200, REM2 T150,"
    "EARNEST F, SERVICE F, SPART F, FP T1, F_OK T1, FG_OK S, FG_BILL T20, WARN_TERM T10,"
    "WARN_DATE T10, SPR_NO T13, TYPE_BUSINESS T1");

// Shared by service1 and quo_serv1.
const QString serviceLineColumns = QStringLiteral(
    "AUTO A, SERV_NO T11, QTY F, SPR_NO T15, DESCRIP T45, U_NAME T10, WARN_TERM T10, WARN_DATE T10,"
    "P_PERU F, DISC F, SUM F, TAX_RATE F, CUT_STOCK T1, STK_POST F");

// Shared by invoice, order0, tmpord and quotation; tradeLineColumns is likewise shared by their
// line tables.
const QString tradeHeaderColumns = QStringLiteral(
    "INV_NO T11, OF_NO T2, RET_NO T11, REF_BILL T11, P_BILL T11, INV_TYPE T1, INV_DATE T10,"
    "INV_TIME T11, WARN_DATE T10, RET_DATE T10, CUST_NO T5, CUST_NAME T100, CUST_CARD T13,"
    "CUST_BIRTH T10, SALE_NO T13, SALE_NAME T50, REF_ORDER T20, TAX_RATE F, TOTAL F, TAX F,"
    "SUM_TOTAL F, DUE_DATE T10, GET_BILL T10, FG_BILL S, GET_MONEY T10, FG_MONEY S, MONEY_OK T10,"
    "FG_OK S, CUST_CRE T6, CUST_DISC F, EARN F, DISCOUNT F, FP T1, FG_END T1, FG_BYE T1");

const QString tradeLineColumns = QStringLiteral(
    "AUTO A, INV_NO T11, PRO_NO T15, PRO_NAME T50, PRO_TYPE T1, PRO_BRAND T45, PRO_MODEL T45,"
    "PRO_BTU T10, ATTRIB T40, ATTRIB2 T40, PRO_QTY F, PRO_UNIT T10, UNIT_PRICE F, EARN F,"
    "WARN_DATE T10, DISCOUNT F, V_STATUS T1, PRICE F, S_PRICE F, FG_BILL S, P_BILL T11, TAX_RATE F,"
    "TAX F, TOTAL F, CUT_STOCK T1, STK_POST F");

// The common end of the part and product specs, appended after each table's own leading columns.
const QString partTail = QStringLiteral(
    "ATTRIB T20, PRO_BPRICE F, PRO_SPRICE F, PRO_SP{2..5} F, PRO_RPRICE F, EARN F, FINE F, F_VAT T1,"
    "TAX_RATE F, WARN_TERM T10, PRO_TOTAL F, CUT_STOCK T1, PRO_PACK T15, PRO_RORDER F, LAST_BUY T10,"
    "LAST_SALE T10, INVEN_NO T2, INV_NO T11, FP T1");

QList<Table> buildTables()
{
    // Tables are listed in the order CreateStatements() creates them.
    auto t = [](const QString& name, const QString& spec) { return Table{name, columns(spec)}; };
    return {
        t(QStringLiteral("service"), serviceColumns),
        t(QStringLiteral("service1"), serviceLineColumns),
        t(QStringLiteral("job"), QStringLiteral("JOB_AUTO A, SERV_NO T11, JOB_NO T5, JOB_NAME T100")),
        t(QStringLiteral("job_table"), QStringLiteral("JOB_AUTO A, JOB_NO T5, JOB_NAME T100")),
        t(QStringLiteral("quo_serv"), serviceColumns),
        t(QStringLiteral("quo_serv1"), serviceLineColumns),
        t(QStringLiteral("invoice"), tradeHeaderColumns),
        t(QStringLiteral("invoice1"), tradeLineColumns),
        t(QStringLiteral("order0"), tradeHeaderColumns),
        t(QStringLiteral("order1"), tradeLineColumns),
        t(QStringLiteral("tmpord"), tradeHeaderColumns),
        t(QStringLiteral("tmpord1"), tradeLineColumns),
        t(QStringLiteral("quotation"), tradeHeaderColumns),
        t(QStringLiteral("quotation1"), tradeLineColumns),
        t(QStringLiteral("customer"),
          QStringLiteral("CUST_NO T5, CUST_FLAG T1, CUST_HEAD T6, CUST_NAME T100, CUST_CARD T13,"
                         "CUST_BIRTH T10, CUST_ATTN T50, CUST_ADD{1..4} T80, CUST_ADD5 T1, CUST_SEX T1,"
                         "CUST_ZIP T5, CUST_TEL T25, CUST_FAX T25, CUST_MOBILE T25, CUST_EMAIL T100,"
                         "CUST_CRE T6, CUST_DISC F, CUST_GROUP T1, CUST_PICT T17, CUST_ADDRESS M")),
        t(QStringLiteral("supply"),
          QStringLiteral("CUST_NO T5, CUST_FLAG T1, CUST_HEAD T6, CUST_NAME T100, CUST_CARD T13,"
                         "CUST_BIRTH T10, CUST_ATTN T50, CUST_ADD{1..4} T80, CUST_ADD5 T1, CUST_ZIP T5,"
                         "CUST_TEL T25, CUST_FAX T25, CUST_CRE T6, CUST_DISC F, CUST_GROUP T1")),
        t(QStringLiteral("part"),
          QStringLiteral("PRO_AUTO A, PRO_NO T15, PRO_NAME T50, PRO_GROUP T5, PRO_UNIT T10, PRO_BRAND T45,"
                         "PRO_MODEL T45, PRO_BTU T10,")
              + partTail),
        t(QStringLiteral("product"),
          QStringLiteral("PRO_NO T15, PRO_NAME T50, PRO_GROUP T5, PRO_UNIT T10,") + partTail),
        t(QStringLiteral("maker"),
          QStringLiteral("MAK_NO T10, MAK_NAME T50, MAK_COM F, MAK_ADD{1..4} T80, MAK_ZIP T5, MAK_TEL T25,"
                         "SALARY F")),
        t(QStringLiteral("sale"),
          QStringLiteral("SALE_NO T5, SALE_NAME T80, SALE_COM F, SALE_ADD{1..4} T80, SALE_ZIP T5,"
                         "SALE_TEL T25, SALARY F")),
        t(QStringLiteral("brand"), QStringLiteral("BRAND T45")),
        t(QStringLiteral("scale"), QStringLiteral("SCALE{1..8} F, ATTRIB T20, AUTO I")),
        // PASSWD holds a salted hash (libsodium's string form), never the password.
        t(QStringLiteral("market"),
          QStringLiteral("USRNAME T16, PASSWD T128, NAME T40, POSITION T20, AC{1..30} S")),
        t(QStringLiteral("shopsys"),
          QStringLiteral("OF_NO T2, OF_NAME T80, OF_ADD{1..4} T80, OF_ADD5 T1, OF_ZIP T5, OF_TAXID T13,"
                         "OF_TEL T25, OF_MOBILE T25, OF_FAX T25, OF_EMAIL T50, OF_MENU G, OF_PHEAD T1,"
                         "OF_STATE T1, PREFIX{1..9} T4, LINE{1..6} T1, VIEW{1..4} T1, HEAD{1..4} T80,"
                         "FOOT{1..4} T80, OF_LOGO G, PRN_TOP F, PRN_LEFT F, PRN_PREVIEW T1, PRN_LOGO T1,"
                         "COM_PORT T1, SKIN_BUSINESS T1, SKIN_SERVICE T1, SKIN_RENT T1, TYPE_VAT T1,"
                         "HAVE_VAT T1, APP_PATH T100, PACK T20,"
                         // The shop's PromptPay target (blank: no payment QR) and "1" for
                         // each document that carries the QR: return slip, billing
                         // note, receipt.
                         "PROMPTPAY_ID T15, PROMPTPAY_SLIP T1, PROMPTPAY_BILL T1, PROMPTPAY_RECEIPT T1")),
        t(QStringLiteral("sevrsys"),
          QStringLiteral("SERV_NO T2, PREFIX{1..4} T4, PREF_JOB T4, LINE{1..4} T30, AFTER_FI S, BLANK S,"
                         "PAPER S, PAPER1 S, TYPE1 S, TYPE2 S, LOGO S, REMARK{1..3} T100, CATAGORY T1,"
                         "F_PER{1..3} T1, MAKER_NO T5, HEAD{1..4} T80, PRN_PREVIEW T1, PRN_LOGO T1,"
                         "PRN_TOP F, PRN_LEFT F, COM_PORT T1, SKIN_SERVICE T1, PRN_BARCODE T1, PRN_JOB T1,"
                         "OF_NO T3, TYPE_VAT T1, HAVE_VAT T1")),
        t(QStringLiteral("pbill"),
          QStringLiteral("AUTO A, P_BILL T11, P_DATE T10, P_COUNT S, P_SUMTOTAL F, CUST_NO T5,"
                         "CUST_NAME T80, DUE_DATE T10, F_MONEY S, M_PRICE F, M_DATE T10, F_CHEQUE S,"
                         "C_PRICE F, C_DATE T10, BANK T40, BRANCH T40, CHE_NO T7, CHE_OK S")),
    };
}

// The column lists of the stock-sum indexes, kept here so that buildIndexes() uses one text per
// table. The index names derive from this text, giving for invoice1 the name
// ix_invoice1_pro_no_stk_post_pro_qty that the version-2 upgrade step creates.
const QMap<QString, QString> StockIndexColumns = {
    {QStringLiteral("service1"), QStringLiteral("SPR_NO, STK_POST, QTY")},
    {QStringLiteral("invoice1"), QStringLiteral("PRO_NO, STK_POST, PRO_QTY")},
    {QStringLiteral("order1"), QStringLiteral("PRO_NO, STK_POST, PRO_QTY")},
};

QList<Index> buildIndexes()
{
    QList<Index> list;
    auto add = [&list](const QString& table, const QString& expression, bool unique = false) {
        // The name comes from the table and the lowercased expression, with each run of other
        // characters turned into one underscore. "upper(SER_NO1), SERV_NO" on service becomes
        // ix_service_upper_ser_no1_serv_no, the name the version-7 step uses.
        QString name = QStringLiteral("ix_%1_%2").arg(table, expression.toLower());
        name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]+")), QStringLiteral("_"));
        // A long expression's name is cut to its first 60 characters.
        list.append(Index{name.left(60), table, expression, unique});
    };
    // Date columns are indexed through the expression YmdSql builds, so only queries that filter
    // on that same expression can use the index.
    auto ymd = [&add](const QString& table, const QString& column) { add(table, YmdSql(column)); };

    // Keys.
    for (const char* t : {"service", "quo_serv"}) {
        // Unique, so a second row with the same SERV_NO is refused by the database.
        add(QLatin1String(t), QStringLiteral("SERV_NO"), true);
        // A customer's jobs in number order; the search pages' customer
        // lists (distinct code and name) read straight from these, in code
        // or in name order, without sorting every job.
        add(QLatin1String(t), QStringLiteral("CUST_NO, SERV_NO"));
        add(QLatin1String(t), QStringLiteral("CUST_NO, CUST_NAME"));
        add(QLatin1String(t), QStringLiteral("CUST_NAME, CUST_NO"));
        add(QLatin1String(t), QStringLiteral("SER_NO1"));
        // Date order, ties by number (the document search page's date order).
        add(QLatin1String(t), YmdSql(QStringLiteral("SERV_DATE")) + QStringLiteral(", SERV_NO"));
    }
    for (const char* t : {"invoice", "order0", "tmpord", "quotation"}) {
        add(QLatin1String(t), QStringLiteral("INV_NO"), true);
        add(QLatin1String(t), QStringLiteral("CUST_NO"));
        add(QLatin1String(t), QStringLiteral("P_BILL"));
        ymd(QLatin1String(t), QStringLiteral("INV_DATE"));
    }
    for (const char* t : {"invoice1", "order1", "tmpord1", "quotation1"})
        add(QLatin1String(t), QStringLiteral("INV_NO"));
    // The stock-on-hand sums read the posting mark and quantity from these
    // indexes alone, never the lines themselves.
    add(QStringLiteral("invoice1"), StockIndexColumns.value(QStringLiteral("invoice1")));
    add(QStringLiteral("order1"), StockIndexColumns.value(QStringLiteral("order1")));
    // These two line tables keep a plain PRO_NO index; invoice1 and order1 instead carry the
    // posting mark and quantity after the part code.
    add(QStringLiteral("tmpord1"), QStringLiteral("PRO_NO"));
    add(QStringLiteral("quotation1"), QStringLiteral("PRO_NO"));
    add(QStringLiteral("invoice1"), QStringLiteral("PRO_NAME"));
    // The page of items sold by the shop: one posting mark, in number order.
    add(QStringLiteral("invoice1"), QStringLiteral("STK_POST, INV_NO"));
    // Customer and supplier codes are unique keys.
    add(QStringLiteral("customer"), QStringLiteral("CUST_NO"), true);
    add(QStringLiteral("customer"), QStringLiteral("CUST_NAME"));
    // The label window's orders: province, the fourth field and grade, each
    // with the code that breaks its ties.
    add(QStringLiteral("customer"), QStringLiteral("CUST_ADD4, CUST_NO"));
    add(QStringLiteral("customer"), QStringLiteral("CUST_ADD5, CUST_NO"));
    add(QStringLiteral("customer"), QStringLiteral("CUST_GROUP, CUST_NO"));
    add(QStringLiteral("supply"), QStringLiteral("CUST_NO"), true);
    add(QStringLiteral("supply"), QStringLiteral("CUST_NAME"));
    add(QStringLiteral("part"), QStringLiteral("PRO_NO"), true);
    add(QStringLiteral("part"), QStringLiteral("PRO_NAME, PRO_NO")); // name order, ties by code
    add(QStringLiteral("product"), QStringLiteral("PRO_NO"));
    add(QStringLiteral("maker"), QStringLiteral("MAK_NO"), true);
    add(QStringLiteral("maker"), QStringLiteral("MAK_NAME"));
    add(QStringLiteral("sale"), QStringLiteral("SALE_NO"), true);
    add(QStringLiteral("brand"), QStringLiteral("BRAND"), true);
    // Being unique on upper(USRNAME), two user names that differ only in the case of a-z cannot
    // both exist.
    add(QStringLiteral("market"), QStringLiteral("upper(USRNAME)"), true);
    add(QStringLiteral("job_table"), QStringLiteral("JOB_NO"));
    add(QStringLiteral("pbill"), QStringLiteral("P_BILL"));

    // Lookups and the stock-on-hand sums.
    add(QStringLiteral("service"), QStringLiteral("PBILL"));
    // Finds a job's lines by its number.
    add(QStringLiteral("service1"), QStringLiteral("SERV_NO"));
    add(QStringLiteral("service1"), StockIndexColumns.value(QStringLiteral("service1")));
    add(QStringLiteral("quo_serv1"), QStringLiteral("SERV_NO"));
    // Finds a job's work entries by job number.
    add(QStringLiteral("job"), QStringLiteral("SERV_NO"));
    // Whether a register's code is still named by jobs or documents.
    add(QStringLiteral("service"), QStringLiteral("MAKER_NO"));
    add(QStringLiteral("quo_serv"), QStringLiteral("MAKER_NO"));
    add(QStringLiteral("quo_serv1"), QStringLiteral("SPR_NO"));
    add(QStringLiteral("pbill"), QStringLiteral("CUST_NO"));
    for (const char* t : {"invoice", "order0", "tmpord", "quotation"})
        add(QLatin1String(t), QStringLiteral("SALE_NO"));

    // Date ranges of the reports.
    for (const char* c : {"RECV_DATE", "FINI_DATE", "DUE_DATE", "NEXT_DATE"})
        ymd(QStringLiteral("service"), QLatin1String(c));
    // Billing: a group's jobs falling due in a range.
    add(QStringLiteral("service"), QStringLiteral("PBILL, ") + YmdSql(QStringLiteral("DUE_DATE")));
    // The history searches: an item number or a name matched ignoring the
    // case of a-z (upper() changes only those on both engines), read by
    // range or by whole value, the jobs of one value in number order; a
    // part's job lines in job and line order.
    add(QStringLiteral("service"), QStringLiteral("upper(SER_NO1), SERV_NO"));
    add(QStringLiteral("service"), QStringLiteral("upper(CUST_NAME), SERV_NO"));
    add(QStringLiteral("service1"), QStringLiteral("upper(SPR_NO), SERV_NO, AUTO"));
    // The outstanding-items report: the finished jobs not yet returned, with
    // every column the report shows, so the list is read from this small
    // index alone rather than from jobs scattered over fifteen years.
    list.append(Index{QStringLiteral("ix_service_finished_jobs"), QStringLiteral("service"),
                      QStringLiteral("PROCESS, SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, TYPE, BRAND, MODEL, SER_NO1, "
                                     "LOCATE, TOTAL"),
                      false, QStringLiteral("PROCESS = 1")});
    return list;
}

// Gives the column definition for one engine. The defaults '' and 0 mean columns left out of an
// insert read back as blank text or zero rather than null; Graphic columns have no default.
// AutoInc becomes the table's primary key on both engines.
QString sqlType(const Column& c, Engine engine)
{
    const bool pg = engine == Engine::Postgres;
    switch (c.type) {
    // Text orders byte by byte on the server too (the "C" collation), as
    // SQLite orders it: codes and numbers kept as text sort alike.
    case ColumnType::Text:
        // T11 on PostgreSQL becomes varchar(11) collate "C" default ''. SQLite does not enforce
        // the width, which is why FirstTooLong() checks it.
        return pg ? QStringLiteral("varchar(%1) collate \"C\" default ''").arg(c.width)
                  : QStringLiteral("varchar(%1) default ''").arg(c.width);
    case ColumnType::Float: return QStringLiteral("double precision default 0");
    case ColumnType::SmallInt: return QStringLiteral("smallint default 0");
    case ColumnType::Integer: return QStringLiteral("integer default 0");
    case ColumnType::AutoInc:
        return pg ? QStringLiteral("integer generated by default as identity primary key")
                  : QStringLiteral("integer primary key autoincrement");
    case ColumnType::Graphic: return pg ? QStringLiteral("bytea") : QStringLiteral("blob");
    case ColumnType::Memo: return pg ? QStringLiteral("text collate \"C\" default ''") : QStringLiteral("text default ''");
    }
    // Reached only if c.type holds a value outside the enum.
    return {};
}

} // namespace

// Linear scan returning the first match. The pointer stays valid while the Table lives, which for
// Tables() is the whole program.
const Column* Table::column(const QString& wanted) const
{
    for (const Column& c : columns)
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Written into schema_info by CreateStatements(). It matches the last step of UpgradeSteps(),
// version 10, so a new file and an upgraded one report the same version.
int CurrentVersion() { return 10; }

const QList<Table>& Tables()
{
    // A function-local static, so the list is built once on first call, with the language
    // serialising concurrent first calls.
    static const QList<Table> tables = buildTables();
    return tables;
}

// Linear search over the tables; returns null for an unknown name.
const Table* FindTable(const QString& name)
{
    for (const Table& t : Tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const QList<Index>& Indexes()
{
    static const QList<Index> indexes = buildIndexes();
    return indexes;
}

// Order matters: each index follows its table, the line_code triggers follow service1, and
// schema_info with its single version row comes last.
QStringList CreateStatements(Engine engine)
{
    QStringList statements;
    for (const Table& t : Tables()) {
        QStringList defs;
        for (const Column& c : t.columns)
            defs << c.name + QLatin1Char(' ') + sqlType(c, engine);
        // On SQLite, brand gives "create table brand (BRAND varchar(45) default '')".
        statements << QStringLiteral("create table %1 (%2)").arg(t.name, defs.join(QStringLiteral(", ")));
    }
    for (const Index& i : Indexes())
        statements << CreateIndexStatement(i);
    // The same DDL as the version-9 upgrade step, without its initial fill, since a new file has
    // no job lines yet.
    statements << KeptTableStatements(engine);
    statements << QStringLiteral("create table schema_info (version integer not null)");
    statements << QStringLiteral("insert into schema_info (version) values (%1)").arg(CurrentVersion());
    return statements;
}

QStringList KeptTableStatements(Engine engine)
{
    // PostgreSQL needs a trigger function, and one trigger covers inserts and updates of SPR_NO;
    // SQLite needs two triggers. On both engines coalesce stores a null code as '', and the
    // primary key with "on conflict do nothing" or "insert or ignore" skips codes already kept.
    if (engine == Engine::Postgres)
        return {
            QStringLiteral("create table line_code (CODE varchar(15) collate \"C\" primary key)"),
            QStringLiteral("create function line_code_kept() returns trigger language plpgsql as $$ begin "
                           "insert into line_code (CODE) values (coalesce(upper(new.SPR_NO), '')) on conflict do nothing; "
                           "return null; end $$"),
            QStringLiteral("create trigger tr_service1_line_code after insert or update of SPR_NO on service1 "
                           "for each row execute function line_code_kept()"),
        };
    return {
        QStringLiteral("create table line_code (CODE varchar(15) primary key)"),
        QStringLiteral("create trigger tr_service1_line_code after insert on service1 begin "
                       "insert or ignore into line_code (CODE) values (coalesce(upper(new.SPR_NO), '')); end"),
        QStringLiteral("create trigger tr_service1_line_code_update after update of SPR_NO on service1 begin "
                       "insert or ignore into line_code (CODE) values (coalesce(upper(new.SPR_NO), '')); end"),
    };
}

// Index{"ix_brand_brand", "brand", "BRAND", true} gives "create unique index ix_brand_brand on
// brand (BRAND)". A non-empty where, such as "PROCESS = 1", adds " where PROCESS = 1" to make the
// index partial.
QString CreateIndexStatement(const Index& index)
{
    return QStringLiteral("create %1index %2 on %3 (%4)%5")
        .arg(index.unique ? QStringLiteral("unique ") : QString(), index.name, index.table, index.expression,
             index.where.isEmpty() ? QString() : QStringLiteral(" where ") + index.where);
}

// Returns 0 for an unknown table, an unknown column or a non-text column, so callers can treat 0
// as "no limit".
int TextWidth(const QString& table, const QString& column)
{
    const Table* t = FindTable(table);
    const Column* c = t ? t->column(column) : nullptr;
    return c && c->type == ColumnType::Text ? c->width : 0;
}

// Walks the map in key order, so "first" means the alphabetically first offending key. A leading
// ':' is dropped, so bind-parameter maps such as {":CUST_NAME", …} work and the bare column name
// is returned. Keys naming no text column are skipped. With CUST_NAME at T100, a 101-character
// name returns "CUST_NAME"; lengths are counted in QString units.
QString FirstTooLong(const QString& table, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QString column = it.key();
        if (column.startsWith(QLatin1Char(':')))
            column.remove(0, 1);
        const int width = TextWidth(table, column);
        if (width > 0 && it.value().toString().size() > width)
            return column;
    }
    return {};
}

} // namespace schema
