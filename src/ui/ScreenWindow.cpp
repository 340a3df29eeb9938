#include "ui/ScreenWindow.h"
#include "common/Dialogs.h"

#include <QMdiSubWindow>

ScreenWindow::ScreenWindow(const QString& screenName, QWidget* parent)
    : QWidget(parent), m_connection(std::make_unique<db::Connection>(screenName))
{
    setObjectName(screenName);
}

ScreenWindow::~ScreenWindow()
{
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
    if (!m_connection->isOpen()) {
        // Without its data the screen has nothing to show: say why and close.
        Dialogs().info(m_connection->openError());
        QMetaObject::invokeMethod(this, [this] { closeScreen(); }, Qt::QueuedConnection);
        return;
    }
    try {
        firstActivation();
    } catch (const db::Error& e) {
        Dialogs().info(e.userMessage());
    }
}

void ScreenWindow::closeScreen()
{
    // A child window closes with its frame in the main window's area.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}
