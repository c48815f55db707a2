#include "offline/OfflineIndex.h"

#include "offline/OfflineLog.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <array>
#include <utility>

namespace {

/// The schema's version, in the database's user_version: a later version
/// of the application knows from it what it finds.
constexpr int schemaVersion = 1;

const QString schema = QStringLiteral(R"(CREATE TABLE IF NOT EXISTS copies (
    track_id INTEGER PRIMARY KEY,
    record TEXT NOT NULL,
    file_name TEXT NOT NULL,
    size INTEGER NOT NULL DEFAULT 0,
    bytes_done INTEGER NOT NULL DEFAULT 0,
    state TEXT NOT NULL CHECK (state IN ('waiting', 'downloading', 'kept', 'failed')),
    reason TEXT NOT NULL DEFAULT '',
    added_at INTEGER NOT NULL
))");

const QString columns
    = QStringLiteral("track_id, record, file_name, size, bytes_done, state, reason, added_at");

/// The states as the database spells them, in the order of OfflineCopy::State.
constexpr std::array<const char *, 4> stateNames { "waiting", "downloading", "kept", "failed" };

QString nameOf(OfflineCopy::State state)
{
    return QString::fromLatin1(stateNames.at(std::size_t(state)));
}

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
    static QAtomicInt counter;
    return QStringLiteral("vorsai-offline-%1").arg(counter.fetchAndAddRelaxed(1));
}

/// A text as the database's NOT NULL columns take it: an empty one, never a null.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

OfflineIndex::~OfflineIndex()
{
    close();
}

bool OfflineIndex::open(const QString &path)
{
    close();
    m_connection = newConnectionName();
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_database.setDatabaseName(path);
    if (!m_database.open()) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be opened:" << m_database.lastError().text();
        close();
        return false;
    }
    QSqlQuery query(m_database);
    // The write-ahead log keeps a commit whole through a kill; a commit needs
    // no flush to the disk of its own, which lets progress be written often.
    const bool ready = query.exec(QStringLiteral("PRAGMA journal_mode = WAL"))
        && query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) && query.exec(schema)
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
    if (m_connection.isEmpty())
        return;
    m_database.close();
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
    if (!isOpen())
        return found;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!run(query,
            QStringLiteral("SELECT %1 FROM copies %2 ORDER BY added_at DESC, track_id DESC")
                .arg(columns, condition),
            values)) {
        qCWarning(lcOffline).noquote() << "The offline index could not be read:" << query.lastError().text();
        return found;
    }
    while (query.next()) {
        OfflineCopy copy;
        copy.trackId = query.value(0).toLongLong();
        copy.record = query.value(1).toString().toUtf8();
        copy.fileName = query.value(2).toString();
        copy.size = query.value(3).toLongLong();
        copy.bytesDone = query.value(4).toLongLong();
        copy.state = stateNamed(query.value(5).toString());
        copy.reason = query.value(6).toString();
        copy.addedAt = QDateTime::fromMSecsSinceEpoch(query.value(7).toLongLong(), Qt::UTC);
        found.append(copy);
    }
    return found;
}

bool OfflineIndex::put(const OfflineCopy &copy)
{
    return change(
        QStringLiteral("INSERT OR REPLACE INTO copies (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(columns),
        { copy.trackId, text(QString::fromUtf8(copy.record)), text(copy.fileName), copy.size, copy.bytesDone,
            nameOf(copy.state), text(copy.reason), copy.addedAt.toMSecsSinceEpoch() });
}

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
        { nameOf(state), text(reason), trackId });
}

bool OfflineIndex::remove(qint64 trackId)
{
    return change(QStringLiteral("DELETE FROM copies WHERE track_id = ?"), { trackId });
}

bool OfflineIndex::removeAll()
{
    return change(QStringLiteral("DELETE FROM copies"), {});
}

bool OfflineIndex::change(const QString &statement, const QVariantList &values)
{
    if (!isOpen())
        return false;
    if (!m_database.transaction()) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be changed:" << m_database.lastError().text();
        return false;
    }
    QSqlQuery query(m_database);
    if (!run(query, statement, values)) {
        qCWarning(lcOffline).noquote()
            << "The offline index could not be changed:" << query.lastError().text();
        query.finish();
        m_database.rollback();
        return false;
    }
    query.finish();
    return m_database.commit();
}
