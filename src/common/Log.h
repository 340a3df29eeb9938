#pragma once
#include <QLoggingCategory>

// The program's log: failures that the user is shown in Thai are written here
// with the engine's own detail, to standard error.
Q_DECLARE_LOGGING_CATEGORY(lcBenchkeep)
