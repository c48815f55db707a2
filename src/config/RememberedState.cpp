#include "config/RememberedState.h"

#include "config/StateText.h"
#include "core/Pairs.h"
#include "models/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcRemembered, "vorsai.remembered")

namespace {

using statetext::jsonIn;
using statetext::jsonText;

namespace key {
const QString windowGeometry = QStringLiteral("window/geometry");
const QString windowMaximized = QStringLiteral("window/maximized");
const QString section = QStringLiteral("shell/section");
const QString volume = QStringLiteral("player/volume");
const QString muted = QStringLiteral("player/muted");
const QString queue = QStringLiteral("player/queue");
const QString resume = QStringLiteral("player/resume");
const QString folders = QStringLiteral("folders/");
const QString lastUser = QStringLiteral("session/lastUser");
} // namespace key

/// The members of the queue's JSON object.
namespace field {
constexpr char account[] = "account";
constexpr char tracks[] = "tracks";
constexpr char current[] = "current";
constexpr char position[] = "position";
constexpr char length[] = "length";
constexpr char shuffle[] = "shuffle";
constexpr char repeat[] = "repeat";
} // namespace field

/// The repeat of the queue as the file names it.
constexpr std::pair<RememberedState::Repeat, QLatin1StringView> repeatNames[] = {
    { RememberedState::Repeat::Off, QLatin1StringView("off") },
    { RememberedState::Repeat::All, QLatin1StringView("all") },
    { RememberedState::Repeat::One, QLatin1StringView("one") },
};

/// Moves `path` out of the way of the file that the next write starts.
void setAside(const QString &path, const char *why)
{
    qCWarning(lcRemembered).nospace()
        << "The remembered state in " << path << " " << why << " and was put aside.";
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    // A rename, never a copy: a copy would open what may be a pipe.
    if (!QDir().rename(path, aside))
        QFile::remove(path);
}

/// What would stand in the way of a sound file at `path` is put aside: a
/// file the settings reader refuses, which every write would fail on for
/// ever, and anything in place of the file or of its lock that is not a
/// plain file. Such a thing is never opened, only looked at: opening a pipe
/// waits for a writer, and would hold the start for good.
void clearTheWay(const QString &path)
{
    for (const QString &file : { path + QStringLiteral(".lock"), path }) {
        const QFileInfo info(file);
        if (info.exists() && !info.isFile())
            setAside(file, "is not a file");
    }
    QSettings probe(path, QSettings::IniFormat);
    if (probe.status() == QSettings::FormatError)
        setAside(path, "is damaged");
}

/// The tracks of a queue that the file keeps: queueLimit of them from the
/// current one on, or the last queueLimit when fewer follow it.
QList<qint64> keptOf(const QList<qint64> &trackIds, qint64 currentId)
{
    constexpr qsizetype limit = RememberedState::queueLimit;
    const qsizetype current = std::max<qsizetype>(trackIds.indexOf(currentId), 0);
    const qsizetype first = std::max<qsizetype>(0, std::min(current, trackIds.size() - limit));
    return trackIds.mid(first, limit);
}

/// `value` when it is an array, else an empty one: nlohmann would walk an
/// object's members, or a lone number, as if they were elements.
const Json &arrayIn(const Json &value)
{
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}

/// The element `index` of `value`, or null when it is not an array that long.
const Json &elementAt(const Json &value, std::size_t index)
{
    static const Json null;
    const Json &elements = arrayIn(value);
    return index < elements.size() ? elements[index] : null;
}

/// A JSON string as text; "" for any other value.
QString stringIn(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get_ref<const std::string &>()) : QString();
}

/// A track id or a time as JSON gives it: a whole number of 0 or more, or
/// nothing. A whole number written as a real (4.0) counts too.
std::optional<qint64> wholeNumber(const Json &value)
{
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    if (number < 0 || number > 9e15 || number != std::floor(number))
        return std::nullopt;
    return qint64(number);
}

} // namespace

RememberedState::RememberedState(const QString &path, QObject *parent)
    : QObject(parent)
    // The check runs before the settings object reads the file.
    , m_settings((clearTheWay(path), path), QSettings::IniFormat)
{ }

QString RememberedState::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/state.conf");
}

QRect RememberedState::windowGeometry() const
{
    const QRect geometry = m_settings.value(key::windowGeometry).toRect();
    // Smaller than any window the application draws: not a real one.
    return geometry.width() >= 200 && geometry.height() >= 200 ? geometry : QRect();
}

bool RememberedState::windowMaximized() const
{
    return m_settings.value(key::windowMaximized).toBool();
}

int RememberedState::section() const
{
    // A missing, non-numeric or negative value gives -1, which stands for no remembered section.
    bool ok = false;
    const int section = m_settings.value(key::section).toInt(&ok);
    return ok && section >= 0 ? section : -1;
}

std::optional<double> RememberedState::volume() const
{
    bool ok = false;
    // Text such as "nan" converts successfully and would pass through std::clamp unchanged, so it
    // is refused before the clamp.
    const double percent = m_settings.value(key::volume).toDouble(&ok);
    if (!ok || !std::isfinite(percent))
        return std::nullopt;
    return std::clamp(percent, 0.0, 100.0);
}

bool RememberedState::muted() const
{
    return m_settings.value(key::muted).toBool();
}

std::optional<RememberedState::Queue> RememberedState::queue() const
{
    const Json object = jsonIn(m_settings.value(key::queue));
    Queue queue;
    queue.account = stringIn(json::member(object, field::account));
    QList<qint64> trackIds;
    for (const Json &id : arrayIn(json::member(object, field::tracks))) {
        if (const auto number = wholeNumber(id))
            trackIds << *number;
    }
    queue.currentId = wholeNumber(json::member(object, field::current)).value_or(-1);
    // Never more than a write keeps: each track is a request to the service.
    queue.trackIds = keptOf(trackIds, queue.currentId);
    queue.position = Milliseconds(wholeNumber(json::member(object, field::position)).value_or(0));
    queue.length = Milliseconds(wholeNumber(json::member(object, field::length)).value_or(0));
    // A queue written before these were kept plays in order, once.
    const Json &shuffle = json::member(object, field::shuffle);
    queue.shuffle = shuffle.is_boolean() && shuffle.get<bool>();
    queue.repeat
        = pairs::firstOf(repeatNames, stringIn(json::member(object, field::repeat))).value_or(Repeat::Off);
    if (queue.account.isEmpty() || !queue.trackIds.contains(queue.currentId))
        return std::nullopt;
    return queue;
}

namespace {

/// How the last user is written: the service's address, then its user id.
QString userEntry(const QUrl &service)
{
    return QString::fromUtf8(service.toEncoded()) + QLatin1Char('#');
}

} // namespace

std::optional<qint64> RememberedState::lastUser(const QUrl &service) const
{
    const QString entry = m_settings.value(key::lastUser).toString();
    const QString prefix = userEntry(service);
    if (!entry.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const qint64 id = entry.mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

void RememberedState::setLastUser(const QUrl &service, qint64 userId)
{
    m_settings.setValue(key::lastUser, userEntry(service) + QString::number(userId));
}

void RememberedState::setWindowGeometry(const QRect &geometry)
{
    // Setting the same value again neither writes nor signals, so a listener to changed() may call
    // the setter without starting a loop.
    if (geometry == windowGeometry())
        return;
    m_settings.setValue(key::windowGeometry, geometry);
    Q_EMIT changed();
}

void RememberedState::setWindowMaximized(bool maximized)
{
    if (maximized == windowMaximized())
        return;
    m_settings.setValue(key::windowMaximized, maximized);
    Q_EMIT changed();
}

void RememberedState::setSection(int section)
{
    if (section == this->section())
        return;
    m_settings.setValue(key::section, section);
    Q_EMIT changed();
}

void RememberedState::setVolume(double percent)
{
    m_settings.setValue(key::volume, std::clamp(percent, 0.0, 100.0));
}

void RememberedState::setMuted(bool muted)
{
    m_settings.setValue(key::muted, muted);
}

void RememberedState::setQueue(Queue queue)
{
    // The tracks from the current one on are what the listener comes back to.
    Json tracks = Json::array();
    for (const qint64 id : keptOf(queue.trackIds, queue.currentId))
        tracks.push_back(id);
    const QString repeat = pairs::secondOf(repeatNames, queue.repeat).value_or(QLatin1StringView("off"));
    const Json object = { { field::account, queue.account.toStdString() },
        { field::tracks, std::move(tracks) }, { field::current, queue.currentId },
        { field::position, std::max<qint64>(queue.position.count(), 0) },
        { field::length, std::max<qint64>(queue.length.count(), 0) }, { field::shuffle, queue.shuffle },
        { field::repeat, repeat.toStdString() } };
    m_settings.setValue(key::queue, jsonText(object));
}

void RememberedState::forgetQueue()
{
    m_settings.remove(key::queue);
}

QList<RememberedState::Place> RememberedState::places() const
{
    QList<Place> places;
    const Json entries = jsonIn(m_settings.value(key::resume));
    for (const Json &entry : arrayIn(entries)) {
        const auto id = wholeNumber(elementAt(entry, 0));
        const auto position = wholeNumber(elementAt(entry, 1));
        if (id && position)
            places.append({ *id, Milliseconds(*position) });
    }
    return places;
}

void RememberedState::setPlaces(const QList<Place> &places)
{
    Json entries = Json::array();
    for (const Place &place : places)
        entries.push_back(Json::array({ place.trackId, place.position.count() }));
    m_settings.setValue(key::resume, jsonText(entries));
}

std::optional<RememberedState::Milliseconds> RememberedState::resumePosition(qint64 trackId) const
{
    for (const Place &place : places()) {
        if (place.trackId == trackId)
            return place.position;
    }
    return std::nullopt;
}

void RememberedState::rememberPosition(qint64 trackId, Milliseconds position)
{
    // Most recent last; the first ones are forgotten when there are too many.
    QList<Place> kept = places();
    // Removing the old entry first keeps one place per track and moves it to the recent end: 5, 6,
    // 7 with a new place for 5 becomes 6, 7, 5.
    kept.removeIf([trackId](const Place &place) { return place.trackId == trackId; });
    kept.append({ trackId, std::max(position, Milliseconds(0)) });
    if (kept.size() > resumeLimit)
        kept.remove(0, kept.size() - resumeLimit);
    setPlaces(kept);
}

void RememberedState::forgetPosition(qint64 trackId)
{
    QList<Place> kept = places();
    // The list is written back only if the track had a place in it.
    if (kept.removeIf([trackId](const Place &place) { return place.trackId == trackId; }) > 0)
        setPlaces(kept);
}

QString RememberedState::lastFolder(const QString &kind) const
{
    const QString folder = m_settings.value(key::folders + kind).toString();
    // An empty or relative path gives an empty string, so it is not resolved against the working
    // directory.
    return QFileInfo(folder).isAbsolute() ? folder : QString();
}

void RememberedState::setLastFolder(const QString &kind, const QString &folder)
{
    m_settings.setValue(key::folders + kind, folder);
}

void RememberedState::sync()
{
    // QSettings otherwise writes some time later from the event loop; this writes pending changes
    // now and takes in changes made to the file elsewhere.
    m_settings.sync();
}
