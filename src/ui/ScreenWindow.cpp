/*
 * A base screen widget that may own a named database connection, runs its opening work once on
 * first show, mirrors its open state into a caller's flag, and places or closes its MDI frame.
 * showEvent fixes the order: connection check, then firstActivation, then placeFrame at the
 * frame's current position.
 */
#include "ui/ScreenWindow.h"
#include "common/Dialogs.h"
#include "ui/Failures.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ScreenWindow::ScreenWindow(const QString& screenName, QWidget* parent, Data data)
    : QWidget(parent), m_connection(data == Data::Connection ? std::make_unique<db::Connection>(screenName) : nullptr)
{
    setObjectName(screenName);
}

ScreenWindow::~ScreenWindow()
{
    // The flag is cleared only here, so once set it stays true for the widget's whole life.
    if (m_openFlag)
        *m_openFlag = false;
}

void ScreenWindow::setOpenFlag(bool* flag)
{
    m_openFlag = flag;
    if (m_openFlag)
        *m_openFlag = true;
}

void ScreenWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    if (m_connection && !m_connection->isOpen()) {
        // Without its data the screen has nothing to show: say why and close.
        Dialogs().info(m_connection->openError());
        // The close is queued so the frame is not closed from inside its own show event.
        QMetaObject::invokeMethod(this, [this] { closeScreen(); }, Qt::QueuedConnection);
        return;
    }
    try {
        firstActivation();
    } catch (const db::Error& e) {
        failures::Show(failures::ReadFailed, e);
    }
    if (QMdiSubWindow* f = frame())
        placeFrame(f->pos());
}

void ScreenWindow::placeFrame(const QPoint& topLeft)
{
    QMdiSubWindow* f = frame();
    QMdiArea* area = f ? f->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty())
        return;
    // A frame that already fits is moved and keeps its size.
    if (QRect(QPoint(0, 0), room).contains(QRect(topLeft, f->size()))) {
        f->move(topLeft);
        return;
    }
    // The place first: the frame gives up size down to its least, and only
    // then moves back towards the area's corner.
    const QSize least = f->minimumSizeHint().expandedTo(f->minimumSize());
    // Room 800×600, topLeft (600,100), frame 400×300, least 250×200: the size is cut to 200×300,
    // then raised to 250×300. The clamp then takes x to 550, so the frame stands at (550,100).
    const QSize size = f->size()
                           .boundedTo(room - QSize(std::max(0, topLeft.x()), std::max(0, topLeft.y())))
                           .expandedTo(least)
                           .boundedTo(room);
    const QPoint at(std::clamp(topLeft.x(), 0, room.width() - size.width()),
                    std::clamp(topLeft.y(), 0, room.height() - size.height()));
    f->setGeometry(QRect(at, size));
}

QMdiSubWindow* ScreenWindow::frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void ScreenWindow::closeScreen()
{
    // The frame closes the screen first, then itself.
    if (QMdiSubWindow* f = frame())
        f->close();
    else
        close();
}
