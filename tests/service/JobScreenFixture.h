#pragma once
#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "common/CashDrawer.h"
#include "common/Clock.h"
#include "common/Globals.h"
#include "service/JobLinesPanel.h"
#include "service/TServ_Pro.h"

#include <QApplication>
#include <QTableWidget>
#include <QScrollBar>
#include <QScrollArea>
#include <QHeaderView>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

// The job screen on a fresh data folder: a technician, a stocked part and a
// credit customer, the clock at 15/01/2545 and a drawer that records ports.
class RecordingDrawer : public CashDrawer {
public:
    bool open(const QString& port, QString*) override
    {
        ports << port;
        return true;
    }
    QStringList ports;
};

class JobScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock(QDateTime(QDate(2002, 1, 15), QTime(9, 0)));
        previousDrawer = SetDrawer(&drawer);
        UserLevel = 1;
        ServProOpen = false;
        db::Exec(c, QStringLiteral("update sevrsys set COM_PORT = '2'"));
        db::Exec(c, QStringLiteral("insert into maker (MAK_NO, MAK_NAME, MAK_COM) values ('M1', 'สมชาย', 10)"));
        db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_TOTAL, CUT_STOCK)"
                                   " values ('P1', 'สายพาน', 'เส้น', 150, 3, '1')"));
        db::Exec(c, QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_MOBILE, CUST_CRE)"
                                   " values ('00012', 'บริษัท ก', 'ถนนหนึ่ง', '089-1', '30 ว.')"));
    }
    void TearDown() override
    {
        SetDrawer(previousDrawer);
        SetClock(QDateTime());
        UserLevel = 0;
    }

    std::unique_ptr<TServ_Pro> open(JobScreenMode mode)
    {
        auto screen = std::make_unique<TServ_Pro>(mode);
        QObject::connect(screen.get(), &TServ_Pro::documentOpened,
                         [this](JobDocument document, const QString& jobNo) { opened.append({document, jobNo}); });
        screen->show();
        // The screen has the keyboard, as the clerk's active window does.
        QApplication::setActiveWindow(screen.get());
        return screen;
    }

    QVariant stored(const QString& job, const char* column)
    {
        return db::Value(c, QStringLiteral("select %1 from service where SERV_NO = :n").arg(QLatin1String(column)),
                         {{QStringLiteral(":n"), job}});
    }

    TempDataFolder folder;
    db::Connection c;
    FakeDialogs dialogs;
    RecordingDrawer drawer;
    CashDrawer* previousDrawer = nullptr;
    QList<std::pair<JobDocument, QString>> opened; // the documents the screen opened, with their job
};

// The screen fits the counter's sizes (1366 and 1024 wide, 700 high) without
// scrolling, with room for six lines; with BENCHKEEP_SHOTS set, a picture of
// each size is saved there as <name>-<width>.png.
inline void ExpectFitsTheCounter(TServ_Pro* screen, const QString& name)
{
    auto* table = screen->lines()->findChild<QTableWidget*>(QStringLiteral("lines"));
    auto* scroll = screen->findChild<QScrollArea*>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(scroll, nullptr);
    for (const QSize size : {QSize(1366, 700), QSize(1024, 700)}) {
        screen->resize(size);
        QApplication::processEvents();
        if (const QByteArray dir = qgetenv("BENCHKEEP_SHOTS"); !dir.isEmpty())
            screen->grab().save(QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(dir), name).arg(size.width()));
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << size.width();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << size.width();
        EXPECT_GE(table->viewport()->height(), 6 * table->verticalHeader()->defaultSectionSize()) << size.width();
    }
}
