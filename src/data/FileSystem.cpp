/*
 * Decides whether a path's file system is a network one by matching statfs's type number against a
 * fixed set.
 */
#include "data/FileSystem.h"

#include <QFile>
#include <sys/vfs.h>

bool IsNetworkFileSystem(const QString& path)
{
    struct statfs info {};
    // A path statfs cannot examine counts as local.
    if (statfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x01021997UL: // 9P
    case 0x65735546UL: // FUSE
        return true;
    default:
        return false;
    }
}
