/*
 * Keeps one shared UserSession; SetUserLevel stores UserLevel, then emits levelChanged from it.
 */
#include "common/UserSession.h"
#include "common/Globals.h"

UserSession& UserSession::instance()
{
    static UserSession session;
    return session;
}

void SetUserLevel(int level)
{
    UserLevel = level;
    emit UserSession::instance().levelChanged(level);
}
