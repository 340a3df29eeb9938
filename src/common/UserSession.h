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

// Screens that edit give their edit and delete commands only to levels 1
// to 3; nobody logged in (0) and levels 4 and 5 only look.
inline bool LevelMayEdit(int level) { return level >= 1 && level <= 3; }
