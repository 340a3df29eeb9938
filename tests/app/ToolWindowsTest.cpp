#include "LoginFixture.h"
#include "app/TAboutMe.h"
#include "app/TLan.h"
#include "settings/TRef_Office_Sql.h"
#include "ui/ThaiFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QToolButton>

using ToolWindowsTest = LoginFixture;

TEST_F(ToolWindowsTest, LanInstructionsGiveTheStepsInOrder)
{
    login(openLogin(), QStringLiteral("admin"), TempDataFolder::AdminPassword);
    ASSERT_TRUE(reachable(cmd::Lan));
    window.runCommand(cmd::Lan);
    auto* lan = window.findChild<TLan*>();
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->windowTitle(), QStringLiteral(" การตั้งค่าระบบ LAN"));
    EXPECT_EQ(lan->parentWidget()->pos(), QPoint(50, 5));
    auto* text = part<QPlainTextEdit>(lan, "txtInstructions");
    EXPECT_TRUE(text->isReadOnly());
    const QString t = QLatin1Char('\n') + text->toPlainText();
    int at = -1;
    for (const QString& heading : {QStringLiteral("การตั้งค่าระบบ Lan"), QStringLiteral("ที่เครื่องแม่"),
                                   QStringLiteral("ที่เครื่องลูก"), QStringLiteral("การ map network"),
                                   QStringLiteral("การเลือกฐานข้อมูล")}) {
        const int next = t.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'), at + 1);
        EXPECT_GT(next, at) << heading.toStdString();
        at = next;
    }
    EXPECT_TRUE(t.contains(QStringLiteral("app_path.txt")));
    EXPECT_TRUE(t.contains(QStringLiteral("ลบทิ้ง")));
    EXPECT_TRUE(t.trimmed().endsWith(QStringLiteral("------------------------------ จบ ------------------------------")));
}

TEST_F(ToolWindowsTest, AboutBoxShowsTheProgramAndCloses)
{
    window.runCommand(cmd::About);
    auto* about = window.findChild<TAboutMe*>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Norvane"));
    EXPECT_EQ(part<QLabel>(about, "lblHeading")->text(), QStringLiteral("Norvane Benchkeep"));
    EXPECT_EQ(part<QLabel>(about, "lblSubtitle")->text(), QStringLiteral("โปรแกรมบริหารงานซ่อมสินค้า"));
    EXPECT_EQ(part<QLabel>(about, "lblVersion")->text(), QStringLiteral("VER 7.02"));
    EXPECT_TRUE(part<QLabel>(about, "lblWebAddress")->openExternalLinks());
    EXPECT_TRUE(part<QLabel>(about, "lblWebAddress")->text().contains(TAboutMe::WebAddress));
    auto* close = part<QToolButton>(about, "btnClose");
    EXPECT_EQ(close->toolTip(), QStringLiteral("เลิก... ครับ"));
    QPointer<TAboutMe> guard(about);
    close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ToolWindowsTest, EveryCloseCommandClosesTheWholeChildWindow)
{
    auto clickButton = [](const char* name) {
        return [name](QWidget* w) {
            auto* b = w->findChild<QAbstractButton*>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            b->click();
        };
    };
    auto triggerAction = [](const char* caption) {
        return [caption](QWidget* w) {
            auto* a = w->findChild<QAction*>(QString::fromUtf8(caption));
            ASSERT_NE(a, nullptr) << caption;
            a->trigger();
        };
    };
    const struct {
        const char* name;
        QString command;
        std::function<void(QWidget*)> close;
    } cases[] = {
        {"about box", cmd::About, clickButton("btnClose")},
        {"login window, เข้าที่ทำงาน", cmd::Login,
         [this, go = clickButton("btnGoToWork")](QWidget* w) {
             login(static_cast<Tpasswd*>(w), QStringLiteral("admin"), TempDataFolder::AdminPassword);
             go(w);
         }},
        {"shop settings", cmd::ShopData, triggerAction("เลิก")},
        {"service settings", cmd::ServiceSettings, triggerAction("เ&ลิก")},
        {"data tools", cmd::DataTools, clickButton("btnQuit")},
        {"parts list", cmd::PartsList, clickButton("quit")},
        {"customer list", cmd::CustomerList, clickButton("quitButton")},
        {"customer register", cmd::Customers, clickButton("closeButton")},
    };
    QMdiArea* area = window.mdiArea();
    for (const auto& c : cases) {
        SetUserLevel(1);
        window.runCommand(c.command);
        QApplication::processEvents();
        ASSERT_EQ(area->subWindowList().size(), 1) << c.name;
        QPointer<QMdiSubWindow> frame = area->subWindowList().first();
        c.close(frame->widget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frame.isNull()) << c.name;
        EXPECT_TRUE(area->subWindowList().isEmpty()) << c.name;
        area->closeAllSubWindows(); // the next case starts alone
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ToolWindowsTest, SavingTheShopNameShowsItInTheTitle)
{
    const QString before = ShopName;
    SetUserLevel(1);
    window.runCommand(cmd::ShopData);
    auto* shop = window.findChild<TRef_Office_Sql*>();
    ASSERT_NE(shop, nullptr);
    shop->findChild<QAction*>(QStringLiteral("แ&ก้ไข"))->trigger();
    shop->box(QStringLiteral("OF_NAME"))->setText(QStringLiteral("  ร้านซ่อมใหม่ "));
    shop->findChild<QAction*>(QStringLiteral("&บันทึก"))->trigger();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window.windowTitle(), TPservice::Caption + QStringLiteral("   ร้านซ่อมใหม่"));
    ShopName = before;
}

// The windows that are larger than most open wholly inside the main
// window's area on a counter's screen: 1366×768 with a title bar and task
// bar (about 1366×700 usable), and 1024×768.
TEST_F(ToolWindowsTest, SettingsAndTheLoginWithItsUserPanelFitTheMainWindow)
{
    const QFont font = QApplication::font();
    QApplication::setFont(ScreenFont());
    const struct {
        const char* name;
        std::function<void()> open;
    } windows[] = {
        {"service settings", [this] { SetUserLevel(1); window.runCommand(cmd::ServiceSettings); }},
        {"shop data", [this] { SetUserLevel(1); window.runCommand(cmd::ShopData); }},
        {"login with the user panel", [this] { login(openLogin(), QStringLiteral("admin"), TempDataFolder::AdminPassword); }},
    };
    for (const QSize screen : {QSize(1366, 700), QSize(1024, 768)}) {
        window.resize(screen);
        QApplication::processEvents();
        const QRect area(QPoint(0, 0), window.mdiArea()->viewport()->size());
        ASSERT_LE(area.width(), screen.width());
        for (const auto& w : windows) {
            w.open();
            QApplication::processEvents();
            ASSERT_EQ(window.mdiArea()->subWindowList().size(), 1) << w.name;
            const QRect frame = window.mdiArea()->subWindowList().first()->geometry();
            EXPECT_TRUE(area.contains(frame)) << w.name << " at " << screen.width() << "x" << screen.height() << ": "
                                              << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                              << frame.height() << " in " << area.width() << "x" << area.height();
            window.mdiArea()->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QApplication::setFont(font);
}
