#pragma once

#include <QString>
#include <QUrl>
#include <optional>

/// @brief What the player asks before it streams a track: whether a
/// complete copy of it is kept on this computer, for the signed-in account.
class LocalCopies
{
public:
    virtual ~LocalCopies() = default;

    /// The address of the complete local file of `trackId` (file://), or
    /// nothing: no copy, one still on its way, or one whose file is gone.
    [[nodiscard]] virtual std::optional<QUrl> completeCopy(qint64 trackId) = 0;
    /// The copy of `trackId` could not be played: it is no longer taken as
    /// complete, and says why.
    virtual void markDamaged(qint64 trackId, const QString &reason) = 0;
};
