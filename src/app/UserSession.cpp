/*
 * Provides one shared signal source and the setter that stores and announces UserLevel.
 */
#include "UserSession.h"
#include "Globals.h"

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
