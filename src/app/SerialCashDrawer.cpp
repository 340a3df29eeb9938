#include "app/SerialCashDrawer.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTextStream>

namespace {
constexpr int WriteTimeoutMs = 100;
constexpr int BufferBytes = 4096;

QString fromPortsFile(const QString& comName)
{
    QFile file(QDir::current().filePath(QStringLiteral("com_ports.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(comName, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}
} // namespace

QString SerialCashDrawer::DeviceFor(int comNumber)
{
    const QString comName = QStringLiteral("COM%1").arg(comNumber);
    const QString fromEnvironment = qEnvironmentVariable(("BENCHKEEP_" + comName).toLatin1().constData()).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromFile = fromPortsFile(comName);
    if (!fromFile.isEmpty())
        return fromFile;
#ifdef Q_OS_WIN
    return comName;
#else
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
#endif
}

bool SerialCashDrawer::open(const QString& port, QString* problem)
{
    const int number = ComPortNumber(port);
    if (number == 0)
        return true; // no drawer: nothing to do
    const QString device = DeviceFor(number);
    auto report = [&](const QString& what) {
        if (problem)
            *problem = QStringLiteral("ลิ้นชักเก็บเงิน COM%1 (%2): %3").arg(number).arg(device, what);
        return false;
    };

    QSerialPort serial;
    serial.setPortName(device);
    serial.setReadBufferSize(BufferBytes); // (the output buffer is the driver's)
    if (!serial.open(QIODevice::ReadWrite))
        return report(QStringLiteral("เปิดพอร์ตไม่ได้ ") + serial.errorString());
    const bool set = serial.setBaudRate(QSerialPort::Baud9600) && serial.setDataBits(QSerialPort::Data8)
        && serial.setParity(QSerialPort::NoParity) && serial.setStopBits(QSerialPort::OneStop)
        && serial.setFlowControl(QSerialPort::SoftwareControl);
    if (!set) {
        const QString why = serial.errorString();
        serial.close();
        return report(QStringLiteral("ตั้งค่าพอร์ตไม่ได้ ") + why);
    }
    const bool written = serial.write("0", 1) == 1 && serial.waitForBytesWritten(WriteTimeoutMs);
    const QString why = serial.errorString();
    serial.close();
    if (!written)
        return report(QStringLiteral("ส่งข้อมูลไม่ได้ ") + why);
    return true;
}
