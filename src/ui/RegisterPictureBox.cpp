/*
 * Shows a register item's picture, loaded from `code`.jpg in a folder under DataFolder, with the
 * file name in a read-only box above it. When the file cannot be named or loaded, it shows the
 * PictureMissing text and the "temp" picture instead. fullSize reads the file again from the name
 * shown, so it follows the last showCode. With enlarge set, a press on the picture or the caption
 * emits enlargeRequested.
 */
#include "ui/RegisterPictureBox.h"
#include "common/Globals.h"
#include "ui/RegisterDeclaration.h"
#include "ui/RegisterList.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

RegisterPictureBox::RegisterPictureBox(const QString& folder, const QString& hint, bool enlarge, QWidget* parent)
    : QWidget(parent), m_folder(folder), m_name(new QLineEdit(this)), m_picture(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_name->setObjectName(QStringLiteral("pictureName"));
    m_name->setReadOnly(true);
    m_name->setFixedWidth(209);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setFixedSize(209, 185);
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setToolTip(hint);
    layout->addWidget(m_name);
    layout->addWidget(m_picture);
    if (enlarge) {
        m_enlarge = new QLabel(QStringLiteral("คลิกเพื่อขยายรูป"), this);
        m_enlarge->setObjectName(QStringLiteral("enlargeLabel"));
        m_enlarge->setAlignment(Qt::AlignCenter);
        m_enlarge->installEventFilter(this);
        m_picture->installEventFilter(this);
        layout->addWidget(m_enlarge);
    }
}

QPixmap RegisterPictureBox::load(const QString& code) const
{
    QPixmap pixmap;
    const QString file = registers::PictureFile(DataFolder, m_folder, code);
    // PictureFile gives an empty name for a code that cannot be a plain file name, so no load is
    // tried, and a failed load also returns a null pixmap.
    if (file.isEmpty() || !pixmap.load(file))
        return {};
    return pixmap;
}

void RegisterPictureBox::showCode(const QString& code)
{
    QPixmap pixmap = load(code);
    if (pixmap.isNull()) {
        m_name->setText(registers::PictureMissing);
        // If temp.jpg also fails, the null pixmap leaves the label without a picture.
        pixmap = load(QStringLiteral("temp"));
    } else {
        m_name->setText(code + QStringLiteral(".jpg"));
    }
    m_picture->setPixmap(pixmap);
}

QPixmap RegisterPictureBox::fullSize() const
{
    // Dropping ".jpg" gives back the code; the label holds only a scaled copy.
    QString name = m_name->text();
    if (name.endsWith(QStringLiteral(".jpg")))
        name.chop(4);
    const QPixmap pixmap = load(name);
    return pixmap.isNull() ? load(QStringLiteral("temp")) : pixmap;
}

bool RegisterPictureBox::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_picture || watched == m_enlarge) && event->type() == QEvent::MouseButtonPress) {
        emit enlargeRequested();
        // Returning true consumes the press.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
