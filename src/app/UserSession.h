#pragma once
#include <QObject>

// Tells the main window (and any open screen) that UserLevel changed, so the
// menu state of the new level applies at once wherever the change happens.
class UserSession : public QObject {
    Q_OBJECT
public:
    static UserSession& instance();
signals:
    void levelChanged(int level);
};

// Sets UserLevel and announces it.
void SetUserLevel(int level);
