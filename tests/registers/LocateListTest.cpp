// The search page's list and its search box on a list longer than what the
// page reads at first.
#include "QueryPlan.h"
#include "RegisterFixture.h"
#include "common/ThaiDate.h"
#include "ui/LocateListDialog.h"

#include <QItemSelectionModel>
#include <QRadioButton>
#include <QTableView>

namespace {

class LocateList : public RegisterFixture {
protected:
    void SetUp() override
    {
        // Codes 00001..03000; names n00001.. except a few down the list,
        // two of them beyond the first rows a search looks among in order.
        exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                            "insert into customer (CUST_NO, CUST_NAME) "
                            "select substr(cast(100000 + i as text), 2), case i when 400 then 'zebra' when 2900 then 'Zeta' "
                            "when 2960 then 'ห้างทอง' else 'n' || substr(cast(100000 + i as text), 2) end from n"));
    }

    struct Shown {
        int row;
        QString code, name, firstCode;
    };
    static Shown shown(LocateListDialog& page)
    {
        const QModelIndexList rows = page.view()->selectionModel()->selectedRows();
        const QAbstractItemModel* m = page.view()->model();
        const int row = rows.isEmpty() ? -1 : rows.first().row();
        return {row, m->index(row, 0).data().toString(), m->index(row, 1).data().toString(),
                m->index(0, 0).data().toString()};
    }
};

TEST_F(LocateList, FindsRowsBeyondThoseReadAndStartsTheListThere)
{
    db::Connection c(QStringLiteral("page"));
    LocateListDialog page(c, QStringLiteral("ค้นหาลูกค้า"), QStringLiteral("select CUST_NO, CUST_NAME from customer"), {},
                          {{QStringLiteral("CUST_NO"), QStringLiteral("รหัส")},
                           {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ")}},
                          {{QStringLiteral("รหัส"), QStringLiteral("CUST_NO"), QStringLiteral("CUST_NO"), QString()},
                           {QStringLiteral("ชื่อ"), QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME"), QString()}});
    const struct {
        int sort;
        const char* text;
        bool found;
        int row;
        const char* code;
        const char* firstCode; // where the list starts
    } steps[] = {
        {0, "00005", true, 4, "00005", "00001"},   // among the rows read: the list stays whole
        {0, "00800", true, 0, "00800", "00800"},   // further on: the list starts there
        {0, "0", true, 0, "00001", "00001"},       // the first such row of all, not of the rows shown
        {0, "00800", true, 0, "00800", "00800"},
        {0, "", true, 0, "00001", "00001"},        // cleared: the whole list again
        {0, "99", false, -1, "", ""},
        {1, "ZE", true, 0, "00400", "00400"},      // another column than the order's, letter case ignored
        {1, "zet", true, 0, "02900", "02900"},     // through that column's index
        {1, "ห้าง", true, 0, "02960", "02960"},
        {1, "zz", false, -1, "", ""},
        {1, "n0000", true, 0, "00001", "00001"},
    };
    // The server's driver hands over a whole result at once: then every row
    // counts as read, a found row is selected in place and the list stays
    // whole.
    const bool readWhole = page.rowCount() == 3000;
    int sort = 0;
    for (const auto& s : steps) {
        if (s.sort != sort) {
            page.chooseSort(sort = s.sort);
            EXPECT_TRUE(page.findChildren<QRadioButton*>().at(sort)->isChecked()); // the choice shown follows
        }
        const QString text = QString::fromUtf8(s.text);
        EXPECT_EQ(page.locate(text), s.found) << s.text;
        if (!s.found)
            continue;
        const Shown now = shown(page);
        EXPECT_EQ(now.row, readWhole ? QString::fromLatin1(s.code).toInt() - 1 : s.row) << s.text;
        EXPECT_EQ(now.code, QLatin1String(s.code)) << s.text;
        EXPECT_EQ(now.firstCode, QLatin1String(readWhole ? "00001" : s.firstCode)) << s.text;
        EXPECT_TRUE((s.sort == 0 ? now.code : now.name).startsWith(text, Qt::CaseInsensitive)) << s.text;
    }
}

TEST_F(LocateList, FindsADateFarDownAListInDateOrder)
{
    // Jobs a day apart over two years, so that date order is not number order.
    {
        db::WriteTransaction tx(other);
        for (int i = 0; i < 730; ++i)
            exec(QStringLiteral("insert into service (SERV_NO, SERV_DATE) values (:n, :d)"),
                 {{QStringLiteral(":n"), QStringLiteral("J%1").arg(730 - i, 4, 10, QLatin1Char('0'))},
                  {QStringLiteral(":d"), ThaiDateText(QDate(2016, 1, 1).addDays(i))}});
        tx.commit();
    }
    db::Connection c(QStringLiteral("page"));
    const QString ymd = YmdSql(QStringLiteral("SERV_DATE"));
    LocateListDialog page(c, QStringLiteral("ค้นหาใบสำคัญ"), QStringLiteral("select SERV_NO, SERV_DATE from service"), {},
                          {{QStringLiteral("SERV_NO"), QStringLiteral("เลขที่")},
                           {QStringLiteral("SERV_DATE"), QStringLiteral("วันที่")}},
                          {{QStringLiteral("วันที่"), ymd + QStringLiteral(", SERV_NO"), QStringLiteral("SERV_DATE"),
                            QString(), ymd, YmdSeekFrom}});
    for (const char* typed : {"15/06/2560", "15/06/256", "01/01/2559", "31/12/2559"}) {
        const QString text = QString::fromUtf8(typed);
        ASSERT_TRUE(page.locate(text)) << typed;
        const Shown now = shown(page);
        EXPECT_TRUE(now.name.startsWith(text)) << typed << " " << now.name.toStdString();
        // The first such date of all: nothing earlier in date order matches.
        EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service where SERV_DATE like :t and %1 < :d")
                                   .arg(ymd),
                            {{QStringLiteral(":t"), text + QLatin1Char('%')}, {QStringLiteral(":d"), YmdOf(now.name)}})
                      .toInt(),
                  0)
            << typed;
    }
    EXPECT_FALSE(page.locate(QStringLiteral("01/01/2570")));
}

TEST_F(LocateList, ATextThatMatchesNothingSeeksABoundedRange)
{
    // The search pages' lists: a text beyond the first rows, or one that
    // matches nothing, is looked up in a range of the index that ends where
    // the text's matches end, never read on to the end of the index.
    db::Connection c(QStringLiteral("page"));
    const LocateListDialog::Column code{QStringLiteral("CUST_NO"), QStringLiteral("รหัส")};
    const struct {
        const char* sql;
        const char* orderBy;
        const char* searchColumn;
        const char* typed;
    } cases[] = {
        {" select distinct(cust_no), cust_name from service ", "cust_name", "CUST_NAME", "นางสาวฮ"},
        {" select distinct(cust_no), cust_name from service ", "cust_no", "CUST_NO", "zz"},
        {" select distinct(cust_no), cust_name, serv_no , serv_date from service ", "serv_no", "SERV_NO", "699000"},
        {" select distinct(cust_no), cust_name, serv_no , serv_date from service ", "cust_no, serv_no", "CUST_NAME",
         "นางสาวฮ"},
        {" select distinct(ser_no1) from service ", "ser_no1", "SER_NO1", "AAA"},
    };
    for (const auto& k : cases) {
        LocateListDialog page(c, QStringLiteral("ค้นหา"), QLatin1String(k.sql), {}, {code},
                              {{QString(), QLatin1String(k.orderBy), QLatin1String(k.searchColumn), QString()}});
        const LocateListDialog::Query q = page.locateQuery(QString::fromUtf8(k.typed));
        EXPECT_TRUE(PlanSeeksRange(c, q.sql, q.params, QLatin1String(k.searchColumn)))
            << k.orderBy << " " << q.sql.toStdString() << "\n"
            << PlanLines(c, q.sql, q.params).join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(page.locate(QString::fromUtf8(k.typed))) << k.typed;
    }
}

} // namespace
