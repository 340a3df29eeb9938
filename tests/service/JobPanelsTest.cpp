/*
 * Builds the header form and lines panel declared for quotations, then checks which widgets they
 * show and which tables a saved line writes. The panel is bound to a quotation job with setJob and
 * allowed commands. Then addPart, chooseByCode and saveLine run in the order a clerk uses.
 */
#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "data/StockOnHand.h"
#include "service/JobHeaderForm.h"
#include "service/JobLinesPanel.h"
#include "ui/DateBox.h"
#include "ui/NumberBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using jobs::JobTables;

// The header form and lines panel as a quotation screen declares them: no
// progress boxes, the screen's own print command, lines that never touch
// stock, written to the quotation tables.
TEST(JobPanels, DeclaredForQuotationsTheyWorkOnTheQuotationTables)
{
    TempDataFolder folder;
    db::Connection c;
    FakeDialogs dialogs;
    // P1 has 1 on hand and CUT_STOCK '1', so the quantity of 3 entered below exceeds what is on
    // hand.
    db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_SPRICE, PRO_TOTAL, CUT_STOCK)"
                               " values ('P1', 'belt', 100, 1, '1')"));
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO) values ('QUOT1000001')"));

    JobHeaderForm form({.tables = JobTables::Quotations(),
                        .followsProgress = false,
                        .firstDateCaptionCategory1 = QStringLiteral("วันที่เสนอราคา")});
    form.show();
    // Category "1" puts the caption given as firstDateCaptionCategory1 on a label, which is found
    // below among all label texts.
    form.applyCategoryCaptions(QStringLiteral("1"));
    // With followsProgress false, the finish date and process button are hidden while the service
    // and due dates stay visible.
    EXPECT_FALSE(form.finiDateBox()->isVisible());
    EXPECT_FALSE(form.findChild<QAbstractButton*>(QStringLiteral("process"))->isVisible());
    EXPECT_TRUE(form.servDateBox()->isVisible());
    EXPECT_TRUE(form.dueDateBox()->isVisible());
    QStringList captions;
    for (const QLabel* l : form.findChildren<QLabel*>())
        captions << l->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("วันที่เสนอราคา")));

    JobLinesPanel panel(c, {.tables = JobTables::Quotations(),
                            .printCaption = {},
                            .closeCaption = QStringLiteral("&ยกเลิก"),
                            .entryTitle = QStringLiteral("เพิ่ม")});
    // An empty printCaption leaves out the print button, and closeCaption becomes the close
    // button's text.
    EXPECT_EQ(panel.findChild<QPushButton*>(QStringLiteral("printParts")), nullptr);
    EXPECT_EQ(panel.findChild<QPushButton*>(QStringLiteral("closeEntry"))->text(), QStringLiteral("&ยกเลิก"));
    panel.setJob(QStringLiteral("QUOT1000001"), {false, QStringLiteral("0")});
    panel.setCommandsAllowed(true);
    panel.addPart();
    panel.chooseByCode(QStringLiteral("P1"));
    panel.findChild<NumberBox*>(QStringLiteral("qty"))->setText(QStringLiteral("3")); // 1 on hand
    panel.saveLine();
    EXPECT_TRUE(dialogs.shown.filter(QStringLiteral("จำนวนไม่พอ")).isEmpty()) << dialogs.shown.join('|').toStdString();
    EXPECT_EQ(panel.lineCount(), 1);
    // 3 × 100 = 300 goes to the quotation header, while service1 gets no line and P1 stays at 1 on
    // hand.
    EXPECT_EQ(db::Value(c, QStringLiteral("select SUM from quo_serv where SERV_NO = 'QUOT1000001'")).toDouble(), 300);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1")).toInt(), 0);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 1);
}
