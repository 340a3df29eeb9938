#pragma once
#include <QString>

// The start-up steps before the main window shows: find the data folder,
// make sure its database is there (offering to create it), fix the
// connection globals and read the shop record into the shop globals.

// The data folder named by `app_path.txt` in `workingFolder`: its text with
// blanks and line breaks trimmed, ending with a separator. Empty, with a Thai
// message in `problem`, when the file is missing or empty.
QString ReadAppPath(const QString& workingFolder, QString* problem);

// Sets DataFolder, DatabaseFile, DbMaxConnections and DbMultiUser.
void SetDataFolder(const QString& folder);

// Runs the start-up checks and asks the user what it needs through the
// dialog seam. `dataFolderOverride` (from --data-folder) replaces
// app_path.txt when not empty. False when the program cannot go on.
bool PrepareDataFolder(const QString& workingFolder, const QString& dataFolderOverride);

// Copies the first shopsys row into the shop globals (empty when none).
void LoadShopGlobals();
