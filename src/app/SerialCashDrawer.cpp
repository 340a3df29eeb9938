/*
 * Opens the drawer by sending one byte over a serial port that is opened, configured and closed
 * within a single call. The COM number is mapped to a device name by the environment first, then
 * com_ports.txt, then the platform default. Failures go to the log in Qt's English text and back
 * to the caller in Thai through `problem`.
 */
#include "app/SerialCashDrawer.h"

#include "common/Log.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTextStream>

namespace {
// This is how long the single byte may take to leave before the send counts as failed.
constexpr int WriteTimeoutMs = 100;
constexpr int BufferBytes = 4096;

// The port's failure in Thai, for the status bar; Qt's own text (English)
// goes to the log.
QString thaiReason(const QSerialPort& serial)
{
    switch (serial.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("ไม่พบพอร์ตนี้ในเครื่อง");
    case QSerialPort::PermissionError:
        return QStringLiteral("ไม่มีสิทธิ์ใช้พอร์ต หรือโปรแกรมอื่นใช้อยู่");
    case QSerialPort::OpenError:
        return QStringLiteral("พอร์ตเปิดอยู่แล้ว");
    case QSerialPort::WriteError:
        return QStringLiteral("เขียนข้อมูลไปยังพอร์ตไม่ได้");
    case QSerialPort::TimeoutError:
        return QStringLiteral("ลิ้นชักไม่ตอบรับภายในเวลา");
    case QSerialPort::ResourceError:
        return QStringLiteral("พอร์ตถูกถอดออกหรือใช้งานไม่ได้");
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("พอร์ตไม่รองรับการตั้งค่านี้");
    default:
        return QStringLiteral("ข้อผิดพลาดของพอร์ต");
    }
}

QString fromPortsFile(const QString& comName)
{
    // The file is read from the process's current folder on every call. A missing or unreadable
    // file simply means no mapping.
    QFile file(QDir::current().filePath(QStringLiteral("com_ports.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // eq > 0 skips lines with no '=' or with an empty name. The name match ignores case, so
        // "com3=/dev/ttyUSB0" serves COM3, and the first matching line wins.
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
    // For COM3 this reads BENCHKEEP_COM3. A value made only of spaces counts as unset and falls
    // through to the file.
    const QString fromEnvironment = qEnvironmentVariable(("BENCHKEEP_" + comName).toLatin1().constData()).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromFile = fromPortsFile(comName);
    if (!fromFile.isEmpty())
        return fromFile;
#ifdef Q_OS_WIN
    return comName;
#else
    // COM numbers start at 1 and ttyS numbers at 0, so COM1 becomes /dev/ttyS0 and COM3 becomes
    // /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
#endif
}

bool SerialCashDrawer::open(const QString& port, QString* problem)
{
    // A result of 0 means no drawer is configured, and that counts as success without touching any
    // port.
    const int number = ComPortNumber(port);
    if (number == 0)
        return true; // no drawer: nothing to do
    const QString device = DeviceFor(number);
    // Logs the failure and fills `problem` with the step, the device and the Thai reason. It
    // returns false, so callers can return its result directly.
    auto report = [&](const QString& what, const QSerialPort& serial) {
        qCWarning(lcBenchkeep) << "cash drawer COM" << number << device << what << serial.errorString();
        if (problem)
            *problem = QStringLiteral("ลิ้นชักเก็บเงิน COM%1 (%2): %3 (%4)").arg(number).arg(device, what, thaiReason(serial));
        return false;
    };

    QSerialPort serial;
    serial.setPortName(device);
    serial.setReadBufferSize(BufferBytes); // (the output buffer is the driver's)
    if (!serial.open(QIODevice::ReadWrite))
        return report(QStringLiteral("เปิดพอร์ตไม่ได้"), serial);
    // The && chain stops at the first setting the port refuses, so the error that report reads
    // belongs to that setting.
    const bool set = serial.setBaudRate(QSerialPort::Baud9600) && serial.setDataBits(QSerialPort::Data8)
        && serial.setParity(QSerialPort::NoParity) && serial.setStopBits(QSerialPort::OneStop)
        && serial.setFlowControl(QSerialPort::SoftwareControl);
    if (!set) {
        report(QStringLiteral("ตั้งค่าพอร์ตไม่ได้"), serial);
        serial.close();
        return false;
    }
    // Success needs the single byte accepted by write and then written out within WriteTimeoutMs.
    // waitForBytesWritten blocks this thread for up to that time.
    const bool written = serial.write("0", 1) == 1 && serial.waitForBytesWritten(WriteTimeoutMs);
    if (!written)
        report(QStringLiteral("ส่งข้อมูลไม่ได้"), serial);
    serial.close();
    return written;
}
