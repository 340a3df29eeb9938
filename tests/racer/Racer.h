#pragma once
// What every racer shares: its arguments, its connection and its report of
// what a workstation's user would have been told.
#include "common/Globals.h"
#include "data/Database.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace racer {

struct Arguments {
    int rounds = 0;
    QStringList options; // the words after ROUNDS
};

// LOCATION ROUNDS [option ...]: sets the database location; nothing (after
// the usage line) when they are missing.
inline std::optional<Arguments> Read(int argc, char* argv[], const char* usage)
{
    if (argc < 3) {
        QTextStream(stderr) << "usage: " << usage << Qt::endl;
        return std::nullopt;
    }
    DatabaseFile = QString::fromLocal8Bit(argv[1]);
    Arguments a;
    a.rounds = QString::fromLocal8Bit(argv[2]).toInt();
    for (int i = 3; i < argc; ++i)
        a.options << QString::fromLocal8Bit(argv[i]);
    return a;
}

// Generous: several racers queue on one lock at full speed.
inline void QueueGenerously() { db::SetBusyTimeout(20000); }

// True when the connection is open; otherwise its error goes to stderr.
inline bool Opened(const db::Connection& c)
{
    if (c.isOpen())
        return true;
    QTextStream(stderr) << c.openError() << Qt::endl;
    return false;
}

// What a workstation's user would have been told, for the test's report.
inline void Tell(const QStringList& messages)
{
    for (const QString& m : messages)
        QTextStream(stderr) << m << Qt::endl;
}

} // namespace racer
