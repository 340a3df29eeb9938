/*
 * Tests the cash drawer window against a serial port made from a socat pseudo-terminal pair, and
 * the COM port number rules. The fixture installs a SerialCashDrawer with SetDrawer; TearDown puts
 * back the previous drawer and clears the BENCHKEEP_COM3 override. Each case writes COM_PORT in
 * sevrsys, opens the drawer window, presses its button, and reads what reached the other terminal.
 */
#include "LoginFixture.h"
#include "common/CashDrawer.h"
#include "app/SerialCashDrawer.h"
#include "app/TPoke.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
// Two connected pseudo-terminals made by socat: the drawer writes to one,
// the test reads the other.
class PtyPair {
public:
    PtyPair()
    {
        m_socat.setProgram(QStringLiteral("socat"));
        m_socat.setArguments({QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                              QStringLiteral("pty,raw,echo=0")});
        // Run with -d -d, socat reports the PTY names and the start of its transfer loop on
        // standard error, so that channel is read.
        m_socat.setReadChannel(QProcess::StandardError);
        m_socat.start();
        QString log;
        // Reading stops once the loop has started, or after 5 seconds with no output. In the
        // second case fewer than two names may be found, and ready() stays false.
        while (!log.contains(QStringLiteral("starting data transfer loop")) && m_socat.waitForReadyRead(5000))
            log += QString::fromLocal8Bit(m_socat.readAllStandardError());
        const QRegularExpression pty(QStringLiteral("PTY is (\\S+)"));
        for (auto it = pty.globalMatch(log); it.hasNext();)
            m_names << it.next().captured(1);
        if (m_names.size() != 2)
            return;
        // Keeping the drawer's side open here too lets the drawer close its
        // port between presses without socat seeing an end of input.
        m_drawerHold = ::open(m_names.at(0).toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        m_reader = ::open(m_names.at(1).toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    }
    ~PtyPair()
    {
        if (m_drawerHold >= 0)
            ::close(m_drawerHold);
        if (m_reader >= 0)
            ::close(m_reader);
        m_socat.terminate();
        m_socat.waitForFinished(5000);
    }
    bool ready() const { return m_drawerHold >= 0 && m_reader >= 0; }
    QString drawerSide() const { return m_names.value(0); }

    // Everything the drawer sent so far: a marker is written after it on
    // the drawer's side and the reader collects up to the marker.
    QByteArray sent()
    {
        // The first 'Z' read marks the end of the drawer's output, since the expected outputs here
        // never contain it.
        const char marker = 'Z';
        if (::write(m_drawerHold, &marker, 1) != 1)
            return "write failed";
        QByteArray got;
        for (;;) {
            pollfd p{m_reader, POLLIN, 0};
            // Five seconds without a byte ends the read with a note appended, so the comparison
            // fails with a visible cause.
            if (::poll(&p, 1, 5000) <= 0)
                return got + "<nothing more arrived>";
            char c = 0;
            if (::read(m_reader, &c, 1) != 1)
                return got + "<read failed>";
            if (c == marker)
                return got;
            got.append(c);
        }
    }

private:
    QProcess m_socat;
    QStringList m_names;
    int m_drawerHold = -1;
    int m_reader = -1;
};

class CashDrawerTest : public LoginFixture {
protected:
    void setComPort(const QString& port)
    {
        db::Connection c(QStringLiteral("test"));
        db::Exec(c, QStringLiteral("update sevrsys set COM_PORT = :p"), {{QStringLiteral(":p"), port}});
    }
    TPoke* openDrawerWindow()
    {
        window.runCommand(cmd::CashDrawer);
        const QList<TPoke*> all = window.findChildren<TPoke*>();
        return all.isEmpty() ? nullptr : all.last();
    }
    SerialCashDrawer serial;
    // Members are initialised in order after serial, so the drawer in use before the test is kept
    // for TearDown.
    CashDrawer* previous = SetDrawer(&serial);
    void TearDown() override
    {
        LoginFixture::TearDown();
        SetDrawer(previous);
        qunsetenv("BENCHKEEP_COM3");
    }
};
} // namespace

TEST(ComPortNumber, OnlyOneToEightNameAPort)
{
    const struct {
        const char* text;
        int number;
    } cases[] = {{"0", 0}, {"1", 1}, {"3", 3}, {" 8 ", 8}, {"9", 0}, {"", 0}, {"x", 0}, {"-1", 0}, {"2.5", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ComPortNumber(QLatin1String(c.text)), c.number) << c.text;
    // Port numbers start at 1, while ttyS devices count from 0.
    EXPECT_EQ(SerialCashDrawer::DeviceFor(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SerialCashDrawer::DeviceFor(8), QStringLiteral("/dev/ttyS7"));
}

TEST_F(CashDrawerTest, EachPressSendsOneZeroByteAndNoPortSendsNothing)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ready());
    // The environment override sends COM3 to socat's drawer side, as the DeviceFor(3) check
    // confirms.
    qputenv("BENCHKEEP_COM3", pty.drawerSide().toLocal8Bit());
    EXPECT_EQ(SerialCashDrawer::DeviceFor(3), pty.drawerSide());

    const struct {
        QString setting;
        QByteArray twoPresses;
    } cases[] = {{QStringLiteral("3"), QByteArray("00")},
                 {QStringLiteral("0"), QByteArray()},
                 {QString(), QByteArray()},
                 {QStringLiteral("x"), QByteArray()}};
    for (const auto& k : cases) {
        setComPort(k.setting);
        TPoke* poke = openDrawerWindow();
        ASSERT_NE(poke, nullptr);
        EXPECT_EQ(poke->windowTitle(), QStringLiteral("Norva_CashDrawer"));
        click(poke, "btnOpenDrawer");
        click(poke, "btnOpenDrawer");
        EXPECT_EQ(pty.sent(), k.twoPresses) << k.setting.toStdString();
        poke->close();
    }
    // No press in any case may raise a dialog or leave a status note.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

TEST_F(CashDrawerTest, APortThatCannotOpenIsNotedQuietly)
{
    qputenv("BENCHKEEP_COM3", "/nonexistent/ttyNONE");
    setComPort(QStringLiteral("3"));
    TPoke* poke = openDrawerWindow();
    ASSERT_NE(poke, nullptr);
    click(poke, "btnOpenDrawer");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const QString note = window.statusBar()->currentMessage();
    EXPECT_TRUE(note.contains(QStringLiteral("/nonexistent/ttyNONE"))) << note.toStdString();
    // Said in Thai, not in the serial layer's English.
    EXPECT_TRUE(note.contains(QStringLiteral("ไม่พบพอร์ตนี้ในเครื่อง"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("No such file"))) << note.toStdString();
}
