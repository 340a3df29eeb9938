/*
 * Defines the program's logging category "benchkeep" declared in Log.h.
 */
#include "common/Log.h"

Q_LOGGING_CATEGORY(lcBenchkeep, "benchkeep")
