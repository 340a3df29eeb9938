/*
 * Resolves the file paths of the documents' pictures in the data folder. A path is returned only
 * after the image has actually been decoded, so a document never refers to a file it cannot draw.
 */
#include "documents/DocumentPictures.h"
#include "documents/JobRecord.h"

#include "common/Globals.h"
#include "common/Log.h"

#include <QFileInfo>
#include <QImageReader>

namespace documents {

namespace {
// True when the picture at `path` reads. Logs why not, for a file that is
// there, or for a missing one when `missingMatters`.
bool readable(const QString& path, bool missingMatters)
{
    if (!QFileInfo::exists(path)) {
        // A missing logo is logged because the settings asked for it; a missing map is expected
        // and passes without a log line.
        if (missingMatters)
            qCWarning(lcBenchkeep) << "picture" << path << "not printed: no such file";
        return false;
    }
    QImageReader reader(path);
    // The whole image is decoded, not just its header, so a corrupt file is refused here, with the
    // reader's error text logged.
    if (reader.read().isNull()) {
        qCWarning(lcBenchkeep) << "picture" << path << "not printed:" << reader.errorString();
        return false;
    }
    return true;
}
} // namespace

QString LogoPicture(bool logoSetting)
{
    if (!logoSetting)
        return {};
    const QString path = DataFolder + QStringLiteral("logo.bmp");
    return readable(path, true) ? path : QString();
}

QString MapPicture(const print::Row& customer)
{
    const QString folder = DataFolder + QStringLiteral("pict_map/");
    const QString customerNo = JobRecord::text(customer, "CUST_NO").trimmed();
    // A blank CUST_NO skips straight to the shared temp.jpg instead of looking for a file named
    // only ".jpg".
    if (!customerNo.isEmpty() && readable(folder + customerNo + QStringLiteral(".jpg"), false))
        return folder + customerNo + QStringLiteral(".jpg");
    const QString fallback = folder + QStringLiteral("temp.jpg");
    return readable(fallback, false) ? fallback : QString();
}

} // namespace documents
