#pragma once
#include <QString>

// Whole-file work on the shop's database: compact, repair and backup. Each
// takes the file's path and opens its own connections; none deletes rows.
namespace datatools {

inline const QString DoneMessage = QStringLiteral("เสร็จแล้ว ...");

struct Outcome {
    bool ok = false;
    QString message;  // Thai; empty when ok and there is nothing to add
    QString log;      // repair findings; empty when nothing was wrong
    QString copyFile; // the copy written (compact's safety copy, the backup)
};

// A name for a copy in `folder` that does not exist yet:
// data-<kind>-<Buddhist year><month><day>-<hour><minute><second>.abs
QString StampedCopyPath(const QString& folder, const QString& kind);

// Writes a consistent copy of `databaseFile` to `target` (which must not
// exist) and checks it: the engine's integrity check and the schema
// version. A copy that fails the check is removed.
Outcome CopyChecked(const QString& databaseFile, const QString& target);

// Writes a checked safety copy beside the file, then rewrites the file
// without free space.
Outcome Compact(const QString& databaseFile);

// Runs the engine's integrity check and rebuilds every index, also on a file
// too damaged to open for work. The log holds the findings of the check
// before the rebuild (and any that remain after).
Outcome Repair(const QString& databaseFile);

// Writes a checked copy into `folder`.
Outcome Backup(const QString& databaseFile, const QString& folder);

// Copies the file (and its write-ahead log) byte for byte into `folder`,
// unchecked: the backup of a file too damaged to be read whole.
Outcome CopyAsItIs(const QString& databaseFile, const QString& folder);

// The shop name of the first shopsys row; `problem` says why there is none
// (the file does not open, or the row cannot be read), empty when read.
QString ShopNameOf(const QString& databaseFile, QString* problem);

} // namespace datatools
