#pragma once
#include <QString>

// True when `path` lies on a network file system (NFS, SMB/CIFS, 9P, FUSE
// mounts such as sshfs), where SQLite's WAL mode must not be used.
bool IsNetworkFileSystem(const QString& path);
