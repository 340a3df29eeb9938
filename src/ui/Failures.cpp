/*
 * Turns a db::Error or a std::exception into the text the user sees. Cause maps each error kind to
 * a fixed phrase, falling back to the engine's words with the appended statement cut off; Message
 * puts `what` above the cause, except that a lock gives db::LockMessage alone. Logged writes the
 * full detail to the log before building the message, and Show does the same and then shows it
 * through Dialogs().
 */
#include "ui/Failures.h"
#include "common/Dialogs.h"
#include "common/Log.h"

namespace failures {
namespace {
const QString CauseLabel = QStringLiteral("\nสาเหตุ: ");

// The engine's words without the statement the connection layer appends
// (" [select ...]"): the statement means nothing to the user.
QString engineWords(const QString& detail)
{
    // "value too long [insert ...]" becomes "value too long"; at > 0 keeps a detail that starts
    // with " [" from being cut to nothing, and one not ending in "]" is kept whole.
    const qsizetype at = detail.indexOf(QStringLiteral(" ["));
    return at > 0 && detail.endsWith(QLatin1Char(']')) ? detail.left(at).trimmed() : detail.trimmed();
}
} // namespace

QString Cause(const db::Error& error)
{
    switch (error.kind()) {
    case db::Error::Kind::Lock:
        return QStringLiteral("เครื่องอื่นกำลังใช้ (LOCK) ข้อมูลนี้อยู่");
    case db::Error::Kind::Duplicate:
        return QStringLiteral("มีรหัสนี้อยู่แล้วในฐานข้อมูล");
    case db::Error::Kind::RowMissing:
        return QStringLiteral("ไม่พบรายการนี้ในฐานข้อมูลแล้ว เครื่องอื่นอาจลบหรือเปลี่ยนรหัสไปแล้ว");
    case db::Error::Kind::TooLong:
        // Only this kind and an unknown kind carry the engine's words; the others are fixed
        // phrases.
        return QStringLiteral("ข้อความยาวเกินช่องที่เก็บ (%1)").arg(engineWords(error.detail()));
    case db::Error::Kind::ReadOnly:
        return QStringLiteral("แฟ้มข้อมูลเปิดได้เพื่ออ่านอย่างเดียว");
    case db::Error::Kind::DiskFull:
        return QStringLiteral("เนื้อที่ในดิสก์ที่เก็บแฟ้มข้อมูลเต็ม");
    case db::Error::Kind::Corrupt:
        return QStringLiteral("แฟ้มข้อมูลเสียหาย ให้ผู้ดูแลระบบใช้เครื่องมือตรวจซ่อมแฟ้มข้อมูล");
    case db::Error::Kind::ConnectionLost:
        return QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายขาดหาย ยังไม่ได้บันทึก กรุณาลองใหม่อีกครั้ง");
    case db::Error::Kind::CommitUnknown:
        return QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายขาดหายระหว่างบันทึก จึงไม่ทราบว่าบันทึกแล้วหรือไม่");
    case db::Error::Kind::Other:
        break;
    }
    return QStringLiteral("ฐานข้อมูลแจ้งว่า %1").arg(engineWords(error.detail()));
}

QString Message(const QString& what, const db::Error& error)
{
    // The lock message stands alone, without `what` or a cause line.
    if (error.kind() == db::Error::Kind::Lock)
        return db::LockMessage;
    return what + CauseLabel + Cause(error);
}

QString Logged(const QString& what, const db::Error& error)
{
    // The log keeps the whole detail, statement included, while the user sees only the trimmed
    // cause.
    qCWarning(lcBenchkeep) << what << "-" << error.detail();
    return Message(what, error);
}

QString Logged(const QString& what, const std::exception& error)
{
    // what() is narrow text in the local encoding; with no kind to map, it serves as the cause
    // itself, and there is no lock case.
    const QString text = QString::fromLocal8Bit(error.what());
    qCWarning(lcBenchkeep) << what << "-" << text;
    return what + CauseLabel + text;
}

void Show(const QString& what, const db::Error& error) { Dialogs().info(Logged(what, error)); }

void Show(const QString& what, const std::exception& error) { Dialogs().info(Logged(what, error)); }

} // namespace failures
