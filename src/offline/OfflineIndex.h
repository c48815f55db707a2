#pragma once

#include "offline/OfflineCopy.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

class QSqlQuery;

/// @brief The index of one account's offline copies: an SQLite database,
/// one row per kept track.
///
/// Every change is a transaction of its own, so a kill at any moment leaves
/// the rows as they were before or after it. Values reach the statements
/// bound, never spliced into their text.
class OfflineIndex
{
public:
    OfflineIndex() = default;
    ~OfflineIndex();
    OfflineIndex(const OfflineIndex &) = delete;
    OfflineIndex &operator=(const OfflineIndex &) = delete;

    /// Opens (and makes, the first time) the database at `path`; false,
    /// with the reason logged, when it cannot be used.
    bool open(const QString &path);
    void close();
    [[nodiscard]] bool isOpen() const { return m_database.isOpen(); }

    /// Every row, the one added last first.
    [[nodiscard]] QList<OfflineCopy> copies() const;
    [[nodiscard]] std::optional<OfflineCopy> copy(qint64 trackId) const;

    /// Adds `copy`, or replaces the row of its track.
    bool put(const OfflineCopy &copy);
    bool setRecord(qint64 trackId, const QByteArray &record);
    bool setProgress(qint64 trackId, qint64 size, qint64 bytesDone);
    bool setState(qint64 trackId, OfflineCopy::State state, const QString &reason = {});
    bool remove(qint64 trackId);
    /// Removes every row, and the playlists kept whole with them.
    bool removeAll();

    /// A listen the service has not heard of yet.
    struct PendingListen
    {
        qint64 id = 0;
        qint64 trackId = 0;
    };
    /// Keeps a listen of `trackId`, dropping the oldest beyond `limit`.
    bool addListen(qint64 trackId, int limit);
    /// The listens kept, the oldest first.
    [[nodiscard]] QList<PendingListen> pendingListens() const;
    bool removeListen(qint64 id);

    /// Whether every track of a playlist, also those that join it later, is kept.
    bool setPlaylistKept(qint64 playlistId, bool kept);
    [[nodiscard]] bool isPlaylistKept(qint64 playlistId) const;
    [[nodiscard]] QList<qint64> keptPlaylists() const;

private:
    /// A statement and the values bound to it.
    struct Statement
    {
        QString text;
        QVariantList values;
    };
    /// Runs `statement` with `values` bound, in a transaction of its own.
    bool change(const QString &statement, const QVariantList &values);
    /// Runs `statements` in order, in one transaction: all of them or none.
    bool change(const QList<Statement> &statements);
    [[nodiscard]] QList<OfflineCopy> select(const QString &condition, const QVariantList &values) const;
    /// The rows `statement` reads with `values` bound, each as its columns.
    [[nodiscard]] QList<QVariantList> rows(const QString &statement, const QVariantList &values) const;

    QSqlDatabase m_database;
    QString m_connection;
};
