/*
 * Asks QStorageInfo for the room left; no valid volume counts as 0.
 */
#include "offline/FreeSpace.h"

#include <QStorageInfo>

qint64 DiskFreeSpace::bytesAvailable(const QString &folder) const
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : 0;
}
