#pragma once
#include <QString>

// The start-up steps before the main window shows: find the data folder,
// make sure its database is there (offering to create it), fix the
// connection globals and read the shop record into the shop globals.

// The file in the working folder that names the data folder.
inline const QString AppPathFileName = QStringLiteral("app_path.txt");

// The data folder named by `app_path.txt` in `workingFolder`: its text with
// blanks and line breaks trimmed, ending with a separator. Empty, with a Thai
// message in `problem`, when the file cannot be read or is empty.
QString ReadAppPath(const QString& workingFolder, QString* problem);

// The data folder of a start that names none (no --data-folder, no
// app_path.txt), as an installed program started from the desktop's menu
// is: the user's own data folder (on Linux ~/.local/share/benchkeep/),
// ending with a separator. Empty when the system knows no such folder.
QString UserDataFolder();

// Sets DataFolder, DatabaseFile, DbMaxConnections and DbMultiUser.
void SetDataFolder(const QString& folder);

// Runs the start-up checks and asks the user what it needs through the
// dialog seam. The data folder is `dataFolderOverride` (from --data-folder)
// when not empty, else the one app_path.txt in `workingFolder` names, else
// UserDataFolder(). False when the program cannot go on.
bool PrepareDataFolder(const QString& workingFolder, const QString& dataFolderOverride);

// Copies the first shopsys row into the shop globals (empty when none).
void LoadShopGlobals();
