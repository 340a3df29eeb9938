#pragma once
#include "ui/ScreenWindow.h"

class QPushButton;

// The cash-drawer window: one large button that opens the drawer on the
// port of the service settings, read once when the window first shows.
class TPoke : public ScreenWindow {
    Q_OBJECT
public:
    explicit TPoke(QWidget* parent = nullptr);
    QString comPort() const { return m_comPort; }

    static const QString Caption;

protected:
    void firstActivation() override;

private:
    QString m_comPort;
    QPushButton* m_open;
};
