#include "LabelsFixture.h"
#include "labels/CustomerSelection.h"

#include <gtest/gtest.h>

using namespace labels;

class Selection : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddCustomers({
            {"00001", "สมชาย ใจดี", {}, {}, "ขอนแก่น", {}, "A", "1"},
            {"00002", "สมศรี รักดี", {}, {}, "ขอนแก่น", {}, "B", "2"},
            {"00010", "100% ช่างแอร์", {}, {}, "ชลบุรี", {}, "A", "3"},
            {"00011", "1000 ช่างยนต์", {}, {}, QVariant(), {}, QVariant(), "4"},
            {"00020", "A_B Service", {}, {}, "เชียงใหม่", {}, "C", "5"},
            {"00021", "AXB Service", {}, {}, "เชียงราย", {}, "C", "6"},
        });
    }
    QStringList codes(Mode mode, const QString& start, const QString& end)
    {
        return Codes(BuildResult(connection, mode, start, end).rows);
    }
    TempDataFolder folder;
    db::Connection connection{QStringLiteral("test")};
};

TEST_F(Selection, RangesCompareTextsEitherWayRound)
{
    EXPECT_EQ(codes(Mode::Code, "00002", "00011"), QStringList({"00002", "00010", "00011"}));
    EXPECT_EQ(codes(Mode::Code, "00011", "00002"), QStringList({"00002", "00010", "00011"}));
    // As text "00001" and "00002" sort before "0001", and "1" after every stored code.
    EXPECT_EQ(codes(Mode::Code, "0001", "00010"), QStringList({"00010"}));
    EXPECT_EQ(codes(Mode::Code, "1", "00020"), QStringList({"00020", "00021"}));
    EXPECT_EQ(codes(Mode::Fourth, "5", "2"), QStringList({"00002", "00010", "00011", "00020"}));
}

TEST_F(Selection, PrefixSearchesMatchTheTypedTextLiterally)
{
    // An empty end box matches every customer whose field is not null.
    EXPECT_EQ(codes(Mode::Province, "", "").size(), 5);
    EXPECT_EQ(codes(Mode::Grade, "", "").size(), 5);
    EXPECT_EQ(codes(Mode::Name, "ignored", "สม"), QStringList({"00001", "00002"}));
    EXPECT_EQ(codes(Mode::Province, "", "เชียง"), QStringList({"00021", "00020"}));
    // % and _ typed by the user are plain characters.
    EXPECT_EQ(codes(Mode::Name, "", "100%"), QStringList({"00010"}));
    EXPECT_EQ(codes(Mode::Name, "", "A_"), QStringList({"00020"}));
    EXPECT_EQ(codes(Mode::Name, "", "%"), QStringList());
    EXPECT_EQ(PrefixPattern("a\\b%_"), "a\\\\b\\%\\_%");
}

TEST_F(Selection, ChoiceListsFollowTheirMode)
{
    const RowSet provinces = ChoiceList(connection, Mode::Province);
    EXPECT_EQ(provinces.columns, QStringList{"CUST_ADD4"});
    EXPECT_EQ(provinces.rows.size(), 5); // null, ขอนแก่น, ชลบุรี, เชียงราย, เชียงใหม่
    const RowSet names = ChoiceList(connection, Mode::Name);
    EXPECT_EQ(names.columns, QStringList({"CUST_NO", "CUST_NAME"}));
    EXPECT_EQ(names.rows.first().value("CUST_NAME").toString(), "100% ช่างแอร์"); // "%" sorts before "0"
}

TEST_F(Selection, PrefixSearchesAreBoundedRangesOnTheirIndexes)
{
    // Letters in either case, as "upper(...) like" took them.
    AddCustomers({{"00030", "axb shop", {}, {}, "chonburi", {}, "c", "7"}, {"00031", "AXC", {}, {}, "CHON", {}, "D", "8"}});
    EXPECT_EQ(codes(Mode::Name, "", "aXb"), QStringList({"00021", "00030"}));
    EXPECT_EQ(codes(Mode::Province, "", "CHON"), QStringList({"00031", "00030"}));
    EXPECT_EQ(CaselessPrefixRange("aXb").low, "AXB");
    EXPECT_EQ(CaselessPrefixRange("aXb").high, "axc");
    EXPECT_EQ(CaselessPrefixRange("").high, QString());
    // Read by key a page at a time: the same rows in the same order.
    for (Mode mode : AllModes) {
        QList<print::Row> paged;
        print::RowReader reader = ResultRows(connection, mode, "", "", 2)();
        for (print::Row row; reader(row);)
            paged << row;
        EXPECT_EQ(Codes(paged), codes(mode, "", "")) << int(mode);
    }
    if (connection.isPostgres())
        return; // the plans below are SQLite's
    for (const char* column : {"CUST_NAME", "CUST_ADD4"}) {
        QSqlQuery plan = db::Run(connection, QStringLiteral("explain query plan select * from customer where %1 >= 'A'"
                                                            " and %1 < 'b' and upper(%1) like 'A%' order by %1, CUST_NO")
                                                 .arg(QLatin1String(column)));
        QString text;
        while (plan.next())
            text += plan.value(3).toString() + QLatin1Char('\n');
        // A search on the index within both bounds, not a scan of the table.
        EXPECT_TRUE(text.contains(QStringLiteral("SEARCH customer USING INDEX")) && !text.contains(QStringLiteral("SCAN")))
            << column << ": " << text.toStdString();
    }
}
