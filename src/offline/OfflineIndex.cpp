/*
 * Keeps one account's offline tracks, unsent listens and kept playlists in an SQLite database.
 * Changes to rows go through change() or addListen(), which wrap them in a transaction and roll
 * back when a statement fails; reads go through rows(), which copies the result into plain lists.
 * open() must succeed first: until then changes return false and reads come back empty, so an
 * empty list does not tell a closed or failing index from one without rows.
 */
#include "offline/OfflineIndex.h"

#include "offline/OfflineLog.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The schema's version, in the database's user_version: a later version
/// of the application knows from it what it finds.
constexpr int schemaVersion = 2;

/// One statement each (the driver runs one at a time). Version 2 added the
/// listens that wait for the connection and the playlists kept whole.
const std::array schema { QStringLiteral(R"(CREATE TABLE IF NOT EXISTS copies (
    track_id INTEGER PRIMARY KEY,
    record TEXT NOT NULL,
    file_name TEXT NOT NULL,
    size INTEGER NOT NULL DEFAULT 0,
    bytes_done INTEGER NOT NULL DEFAULT 0,
    state TEXT NOT NULL CHECK (state IN ('waiting', 'downloading', 'kept', 'failed')),
    reason TEXT NOT NULL DEFAULT '',
    added_at INTEGER NOT NULL
))"),
    QStringLiteral(R"(CREATE TABLE IF NOT EXISTS pending_listens (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    track_id INTEGER NOT NULL
))"),
    QStringLiteral(R"(CREATE TABLE IF NOT EXISTS kept_playlists (
    playlist_id INTEGER PRIMARY KEY
))") };

// select() reads these by position and put() binds its eight values in the same order, so a column
// added or moved here must change in both.
const QString columns
    = QStringLiteral("track_id, record, file_name, size, bytes_done, state, reason, added_at");

/// The states as the database spells them, in the order of OfflineCopy::State.
constexpr std::array<const char *, 4> stateNames { "waiting", "downloading", "kept", "failed" };

OfflineCopy::State stateNamed(const QString &name)
{
    for (std::size_t i = 0; i < stateNames.size(); ++i) {
        if (name == QLatin1StringView(stateNames.at(i)))
            return OfflineCopy::State(i);
    }
    return OfflineCopy::State::Failed; // the CHECK keeps every other name out
}

/// Each index has a connection of its own, named uniquely in the process.
QString newConnectionName()
{
    // addDatabase() replaces a connection of the same name, so a name used twice would cut off an
    // index still open.
    static QAtomicInt counter;
    return QStringLiteral("vorsai-offline-%1").arg(counter.fetchAndAddRelaxed(1));
}

/// A text as the database's NOT NULL columns take it: an empty one, never a null.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// Binds `values` to the question marks by position. The caller hands in the query, so that after a
// false it can still read the error of prepare() or exec() from it.
bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

// These spellings are stored in the index and named in the table's CHECK, so a new state needs its
// name in both places, and in stateNames at the enum's position.
QString stateName(OfflineCopy::State state)
{
    return QString::fromLatin1(stateNames.at(std::size_t(state)));
}

OfflineIndex::~OfflineIndex()
{
    close();
}

bool OfflineIndex::open(const QString &path)
{
    close();
    // The name is set before anything can fail: close() goes by it to take the connection down
    // again.
    m_connection = newConnectionName();
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_database.setDatabaseName(path);
    if (!m_database.open()) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be opened:" << m_database.lastError().text();
        close();
        return false;
    }
    // One query runs all the steps and && stops at the first that fails, so lastError() below
    // belongs to that step. IF NOT EXISTS lets the same steps run on a database already made.
    QSqlQuery query(m_database);
    // The write-ahead log keeps a commit whole through a kill; a commit needs
    // no flush to the disk of its own, which lets progress be written often.
    const bool ready = query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))
        && query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        && std::all_of(schema.begin(), schema.end(), [&](const QString &table) { return query.exec(table); })
        && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    if (!ready) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be set up:" << query.lastError().text();
        close();
    }
    return ready;
}

void OfflineIndex::close()
{
    // An empty name means that no connection is registered, so close() does nothing when called
    // twice or before open().
    if (m_connection.isEmpty())
        return;
    m_database.close();
    // removeDatabase() expects no QSqlDatabase to hold the connection any more, so the member lets
    // go of it first.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(std::exchange(m_connection, QString()));
}

QList<OfflineCopy> OfflineIndex::copies() const
{
    return select({}, {});
}

std::optional<OfflineCopy> OfflineIndex::copy(qint64 trackId) const
{
    const QList<OfflineCopy> found = select(QStringLiteral("WHERE track_id = ?"), { trackId });
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<OfflineCopy> OfflineIndex::select(const QString &condition, const QVariantList &values) const
{
    QList<OfflineCopy> found;
    // `condition` becomes part of the statement's text, so it must be fixed text from this class;
    // anything variable goes into `values`.
    const QString statement = QStringLiteral("SELECT %1 FROM copies %2 ORDER BY added_at DESC, track_id DESC")
                                  .arg(columns, condition);
    for (const QVariantList &row : rows(statement, values)) {
        OfflineCopy copy;
        copy.trackId = row.at(0).toLongLong();
        copy.record = row.at(1).toString().toUtf8();
        copy.fileName = row.at(2).toString();
        copy.size = row.at(3).toLongLong();
        copy.bytesDone = row.at(4).toLongLong();
        copy.state = stateNamed(row.at(5).toString());
        copy.reason = row.at(6).toString();
        copy.addedAt = QDateTime::fromMSecsSinceEpoch(row.at(7).toLongLong(), Qt::UTC);
        found.append(copy);
    }
    return found;
}

bool OfflineIndex::put(const OfflineCopy &copy)
{
    // A replaced row is written anew in all eight columns, so `copy` must be complete; the
    // narrower setters below leave the other columns alone.
    return change(
        QStringLiteral("INSERT OR REPLACE INTO copies (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(columns),
        { copy.trackId, text(QString::fromUtf8(copy.record)), text(copy.fileName), copy.size, copy.bytesDone,
            stateName(copy.state), text(copy.reason), copy.addedAt.toMSecsSinceEpoch() });
}

// An UPDATE that matches no row is still a success: true says that the statement ran, not that the
// track has a row. The same goes for setProgress(), setState() and remove().
bool OfflineIndex::setRecord(qint64 trackId, const QByteArray &record)
{
    return change(QStringLiteral("UPDATE copies SET record = ? WHERE track_id = ?"),
        { text(QString::fromUtf8(record)), trackId });
}

bool OfflineIndex::setProgress(qint64 trackId, qint64 size, qint64 bytesDone)
{
    return change(QStringLiteral("UPDATE copies SET size = ?, bytes_done = ? WHERE track_id = ?"),
        { size, bytesDone, trackId });
}

bool OfflineIndex::setState(qint64 trackId, OfflineCopy::State state, const QString &reason)
{
    return change(QStringLiteral("UPDATE copies SET state = ?, reason = ? WHERE track_id = ?"),
        { stateName(state), text(reason), trackId });
}

bool OfflineIndex::remove(qint64 trackId)
{
    return change(QStringLiteral("DELETE FROM copies WHERE track_id = ?"), { trackId });
}

// One transaction for both, so that no playlist stays marked as kept once its copies are gone.
// Waiting listens are left alone.
bool OfflineIndex::removeAll()
{
    return change({ { QStringLiteral("DELETE FROM copies"), {} },
        { QStringLiteral("DELETE FROM kept_playlists"), {} } });
}

bool OfflineIndex::change(const QString &statement, const QVariantList &values)
{
    return change({ { statement, values } });
}

bool OfflineIndex::change(const QList<Statement> &statements)
{
    if (!isOpen())
        return false;
    if (!m_database.transaction()) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be changed:" << m_database.lastError().text();
        return false;
    }
    QSqlQuery query(m_database);
    // all_of stops at the first statement that fails, which leaves its error in the query; the
    // statements before it are undone by the rollback.
    const bool done = std::all_of(statements.begin(), statements.end(),
        [&](const Statement &statement) { return run(query, statement.text, statement.values); });
    if (!done) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be changed:" << query.lastError().text();
        query.finish();
        m_database.rollback();
        return false;
    }
    query.finish();
    return m_database.commit();
}

// The insert and the trim share a transaction. With a limit of 3 and ids 1 to 3 stored, the new
// listen gets id 4, the inner SELECT picks 4, 3 and 2, and the row with id 1 is deleted.
// AUTOINCREMENT gives no id twice, so a higher id is a later listen.
bool OfflineIndex::addListen(qint64 trackId, int limit)
{
    if (!isOpen() || !m_database.transaction())
        return false;
    QSqlQuery query(m_database);
    // The oldest go first once the limit is reached: the newest say most
    // about what was listened to.
    const bool done
        = run(query, QStringLiteral("INSERT INTO pending_listens (track_id) VALUES (?)"), { trackId })
        && run(query,
            QStringLiteral("DELETE FROM pending_listens WHERE id NOT IN "
                           "(SELECT id FROM pending_listens ORDER BY id DESC LIMIT ?)"),
            { limit });
    query.finish();
    if (!done) {
        qCWarning(lcOffline).noquote() << "A listen could not be kept:" << query.lastError().text();
        m_database.rollback();
        return false;
    }
    return m_database.commit();
}

QList<OfflineIndex::PendingListen> OfflineIndex::pendingListens() const
{
    QList<PendingListen> found;
    for (const QVariantList &row :
        rows(QStringLiteral("SELECT id, track_id FROM pending_listens ORDER BY id"), {}))
        found.append({ row.at(0).toLongLong(), row.at(1).toLongLong() });
    return found;
}

bool OfflineIndex::removeListen(qint64 id)
{
    // By id and not by track, since one track can wait with several listens.
    return change(QStringLiteral("DELETE FROM pending_listens WHERE id = ?"), { id });
}

bool OfflineIndex::setPlaylistKept(qint64 playlistId, bool kept)
{
    // OR IGNORE makes marking a playlist twice a success, just as the DELETE succeeds for one that
    // was not marked.
    return change(kept ? QStringLiteral("INSERT OR IGNORE INTO kept_playlists (playlist_id) VALUES (?)")
                       : QStringLiteral("DELETE FROM kept_playlists WHERE playlist_id = ?"),
        { playlistId });
}

bool OfflineIndex::isPlaylistKept(qint64 playlistId) const
{
    return !rows(
        QStringLiteral("SELECT playlist_id FROM kept_playlists WHERE playlist_id = ?"), { playlistId })
                .isEmpty();
}

QList<qint64> OfflineIndex::keptPlaylists() const
{
    QList<qint64> found;
    for (const QVariantList &row :
        rows(QStringLiteral("SELECT playlist_id FROM kept_playlists ORDER BY playlist_id"), {}))
        found.append(row.at(0).toLongLong());
    return found;
}

// Reads the whole result before returning, so no statement is left open while a caller goes on to
// change the index.
QList<QVariantList> OfflineIndex::rows(const QString &statement, const QVariantList &values) const
{
    QList<QVariantList> found;
    if (!isOpen())
        return found;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!run(query, statement, values)) {
        qCWarning(lcOffline).noquote() << "The offline index could not be read:" << query.lastError().text();
        return found;
    }
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column)
            row.append(query.value(column));
        found.append(row);
    }
    return found;
}
