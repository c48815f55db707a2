#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

/// @brief One track kept (or being kept) on this computer: a row of the
/// offline index.
struct OfflineCopy
{
    enum class State {
        Waiting, ///< to be fetched, or fetched on once the connection is back
        Downloading,
        Kept, ///< the file is complete
        Failed, ///< given up; `reason` says why
    };

    qint64 trackId = 0;
    /// The track's record as the service sent it (JSON text).
    QByteArray record;
    /// The file's name in the account's folder of tracks.
    QString fileName;
    /// The answer's length; 0 until an answer has given it.
    qint64 size = 0;
    qint64 bytesDone = 0;
    State state = State::Waiting;
    QString reason;
    QDateTime addedAt;

    friend bool operator==(const OfflineCopy &, const OfflineCopy &) = default;
};

/// The name of `state` as the index and the views spell it: "waiting",
/// "downloading", "kept" or "failed".
[[nodiscard]] QString stateName(OfflineCopy::State state);
