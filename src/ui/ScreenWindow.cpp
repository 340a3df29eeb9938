#include "ScreenWindow.h"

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
    if (!m_activated) {
        m_activated = true;
        firstActivation();
    }
}
