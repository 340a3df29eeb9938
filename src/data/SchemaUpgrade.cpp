#include "data/SchemaUpgrade.h"
#include "common/Log.h"
#include "data/Schema.h"

// Each step is written out once, as the statements it ran when it was made,
// and never changes after: a file is brought from one version to the next by
// the same text whatever the schema of later versions looks like (Schema.cpp
// describes only the newest). The statements run on SQLite and PostgreSQL
// alike unless a step gives the server its own (serverStatements). A new
// step goes at the end together with a new CurrentVersion(); the upgrade
// test brings its version-1 fixture through every step and compares the
// result with a new file.
const QList<UpgradeStep>& UpgradeSteps()
{
    static const QList<UpgradeStep> steps = {
        // Version 2: the part-code indexes of the lines that move stock also
        // hold the posting mark and quantity, so stock on hand is summed from
        // them alone.
        {2,
         {
             QStringLiteral("drop index if exists ix_service1_spr_no"),
             QStringLiteral("drop index if exists ix_invoice1_pro_no"),
             QStringLiteral("drop index if exists ix_order1_pro_no"),
             QStringLiteral("create index ix_service1_spr_no_stk_post_qty on service1 (SPR_NO, STK_POST, QTY)"),
             QStringLiteral("create index ix_invoice1_pro_no_stk_post_pro_qty on invoice1 (PRO_NO, STK_POST, PRO_QTY)"),
             QStringLiteral("create index ix_order1_pro_no_stk_post_pro_qty on order1 (PRO_NO, STK_POST, PRO_QTY)"),
         }},
        // Version 3: the label window picks customers by province, the
        // fourth field and grade through ranges on indexes of those columns.
        {3,
         {
             QStringLiteral("create index ix_customer_cust_add4_cust_no on customer (CUST_ADD4, CUST_NO)"),
             QStringLiteral("create index ix_customer_cust_add5_cust_no on customer (CUST_ADD5, CUST_NO)"),
             QStringLiteral("create index ix_customer_cust_group_cust_no on customer (CUST_GROUP, CUST_NO)"),
         }},
        // Version 4: the job screen's page of items sold by the shop reads
        // the sale lines of one posting mark in number order from an index.
        {4,
         {
             QStringLiteral("create index ix_invoice1_stk_post_inv_no on invoice1 (STK_POST, INV_NO)"),
         }},
        // Version 5: the outstanding-items report reads the jobs of one
        // progress state from an index instead of every job.
        {5,
         {
             QStringLiteral("create index ix_service_process_serv_no on service (PROCESS, SERV_NO)"),
         }},
        // Version 6: billing reads a group's jobs falling due in a range
        // through an index of the billing key and the due date's
        // year-month-day form.
        {6,
         {
             QStringLiteral("create index ix_service_pbill_substr_due_date_7_4_substr_due_date_4_2_sub on service "
                            "(PBILL, (substr(DUE_DATE, 7, 4) || substr(DUE_DATE, 4, 2) || substr(DUE_DATE, 1, 2)))"),
         }},
        // Version 7: the history searches read jobs by item number or by
        // name, and job lines by part code, ignoring the case of a-z.
        {7,
         {
             QStringLiteral("create index ix_service_upper_ser_no1_serv_no on service (upper(SER_NO1), SERV_NO)"),
             QStringLiteral("create index ix_service_upper_cust_name_serv_no on service (upper(CUST_NAME), SERV_NO)"),
             QStringLiteral("create index ix_service1_upper_spr_no_serv_no_auto on service1 (upper(SPR_NO), SERV_NO, AUTO)"),
         }},
        // Version 8: the outstanding-items report reads the finished jobs
        // not yet returned, with the columns it shows, from a partial index
        // instead of seeking each job from the index of every job's state.
        {8,
         {
             QStringLiteral("drop index if exists ix_service_process_serv_no"),
             QStringLiteral("create index ix_service_finished_jobs on service (PROCESS, SERV_NO, SERV_DATE, RECV_DATE, "
                            "EVAL_DATE, TYPE, BRAND, MODEL, SER_NO1, LOCATE, TOTAL) where PROCESS = 1"),
         }},
        // Version 9: the part codes the job lines use, kept by triggers, so
        // that the part history search finds the codes holding a text
        // without reading every line.
        {9,
         {
             QStringLiteral("create table line_code (CODE varchar(15) primary key)"),
             QStringLiteral("create trigger tr_service1_line_code after insert on service1 begin "
                            "insert or ignore into line_code (CODE) values (coalesce(upper(new.SPR_NO), '')); end"),
             QStringLiteral("create trigger tr_service1_line_code_update after update of SPR_NO on service1 begin "
                            "insert or ignore into line_code (CODE) values (coalesce(upper(new.SPR_NO), '')); end"),
             QStringLiteral("insert into line_code (CODE) select distinct coalesce(upper(SPR_NO), '') from service1"),
         },
         {
             QStringLiteral("create table line_code (CODE varchar(15) collate \"C\" primary key)"),
             QStringLiteral("create function line_code_kept() returns trigger language plpgsql as $$ begin "
                            "insert into line_code (CODE) values (coalesce(upper(new.SPR_NO), '')) on conflict do nothing; "
                            "return null; end $$"),
             QStringLiteral("create trigger tr_service1_line_code after insert or update of SPR_NO on service1 "
                            "for each row execute function line_code_kept()"),
             QStringLiteral("insert into line_code (CODE) select distinct coalesce(upper(SPR_NO), '') from service1"),
         }},
        // Version 10: the shop's PromptPay target, blank (no payment QR)
        // until the shop types it, and the documents that carry the QR, all
        // three at first.
        {10,
         {
             QStringLiteral("alter table shopsys add column PROMPTPAY_ID varchar(15) default ''"),
             QStringLiteral("alter table shopsys add column PROMPTPAY_SLIP varchar(1) default ''"),
             QStringLiteral("alter table shopsys add column PROMPTPAY_BILL varchar(1) default ''"),
             QStringLiteral("alter table shopsys add column PROMPTPAY_RECEIPT varchar(1) default ''"),
             QStringLiteral("update shopsys set PROMPTPAY_SLIP = '1', PROMPTPAY_BILL = '1', PROMPTPAY_RECEIPT = '1'"),
         },
         {
             QStringLiteral("alter table shopsys add column PROMPTPAY_ID varchar(15) collate \"C\" default ''"),
             QStringLiteral("alter table shopsys add column PROMPTPAY_SLIP varchar(1) collate \"C\" default ''"),
             QStringLiteral("alter table shopsys add column PROMPTPAY_BILL varchar(1) collate \"C\" default ''"),
             QStringLiteral("alter table shopsys add column PROMPTPAY_RECEIPT varchar(1) collate \"C\" default ''"),
             QStringLiteral("update shopsys set PROMPTPAY_SLIP = '1', PROMPTPAY_BILL = '1', PROMPTPAY_RECEIPT = '1'"),
         }},
    };
    return steps;
}

QString UpgradeSchema(const db::Connection& connection, const QList<UpgradeStep>& steps)
{
    const int newest = steps.isEmpty() ? schema::CurrentVersion() : qMax(schema::CurrentVersion(), steps.last().version);
    try {
        const int stored = db::Value(connection, QStringLiteral("select max(version) from schema_info")).toInt();
        if (stored > newest)
            return QStringLiteral("แฟ้มข้อมูลนี้สร้างด้วยโปรแกรมรุ่นใหม่กว่า (รุ่นข้อมูล %1) กรุณาปรับปรุงโปรแกรมก่อน")
                .arg(stored);
        for (const UpgradeStep& step : steps) {
            if (step.version <= stored)
                continue;
            db::WriteTransaction tx(connection);
            const bool server = connection.isPostgres() && !step.serverStatements.isEmpty();
            for (const QString& sql : server ? step.serverStatements : step.statements)
                db::ExecSchemaChange(connection, sql);
            db::Exec(connection, QStringLiteral("update schema_info set version = :v"),
                     {{QStringLiteral(":v"), step.version}});
            tx.commit();
        }
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "schema upgrade failed:" << e.detail();
        return QStringLiteral("ปรับปรุงโครงสร้างแฟ้มข้อมูลไม่สำเร็จ: %1").arg(e.detail());
    }
    return {};
}
