#pragma once

#include <QString>
#include <QtGlobal>

/// @brief How much room a folder's file system has left: the system's
/// answer in the application, a disk of any size in the tests.
class FreeSpace
{
public:
    virtual ~FreeSpace() = default;

    /// Bytes this user may still write in the file system of `folder`.
    [[nodiscard]] virtual qint64 bytesAvailable(const QString &folder) const = 0;
};

/// The file system's own count (QStorageInfo), read anew on every call.
class DiskFreeSpace final : public FreeSpace
{
public:
    [[nodiscard]] qint64 bytesAvailable(const QString &folder) const override;
};
