/*
 * Keeps the player's state for the desktop and announces its changes over D-Bus. onBus builds the
 * object and publishes it, or falls back to NoMediaControls. Each setter but setPosition goes
 * through update, which starts a zero-interval timer; when that fires, announceChanges compares a
 * fresh snapshot from MprisPlayer with the last one and sends the difference. seeked skips the
 * wait, so that pending changes reach clients before the jump does.
 */
#include "platform/MprisMediaControls.h"

#include "core/Assign.h"
#include "platform/MediaControlsLog.h"
#include "platform/MprisAdaptors.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <memory>

MediaControls *MprisMediaControls::onBus(const QDBusConnection &bus, QObject *parent)
{
    if (!bus.isConnected()) {
        qCInfo(lcMediaControls) << "No session bus: the desktop's media controls do not show the player.";
        return new NoMediaControls(parent);
    }
    // Held by a unique_ptr so that a failed publish deletes the controls on return, and the
    // destructor takes the object off the bus again. On success release leaves them to the parent,
    // or to the caller if there is none.
    std::unique_ptr<MprisMediaControls> controls(new MprisMediaControls(bus, parent));
    if (!controls->publish()) {
        qCInfo(lcMediaControls) << "No free MPRIS name on the session bus:"
                                << "the desktop's media controls do not show the player.";
        return new NoMediaControls(parent);
    }
    return controls.release();
}

MprisMediaControls::MprisMediaControls(const QDBusConnection &bus, QObject *parent)
    : MediaControls(parent)
    , m_bus(bus)
    , m_player(new MprisPlayer(this))
{
    // Not stored, since the parent owns it. Both adaptors have to exist before publish registers
    // the object, which exports them.
    new MprisApplication(this);
    // Changes made together (a new track, its length, the status) go out as
    // one announcement.
    m_announcement.setSingleShot(true);
    m_announcement.setInterval(0);
    connect(&m_announcement, &QTimer::timeout, this, &MprisMediaControls::announceChanges);
}

MprisMediaControls::~MprisMediaControls()
{
    // The name is empty when publish got none, and then there is nothing to give back.
    if (!m_busName.isEmpty())
        m_bus.unregisterService(m_busName);
    m_bus.unregisterObject(objectPath);
}

bool MprisMediaControls::publish()
{
    // Taken as the baseline before clients can connect; against an empty map the first change
    // would announce every property.
    m_announced = m_player->announced();
    // The object is served before the name is taken, so a client that reacts to the name finds
    // something to talk to.
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    // A second instance of the application takes the standard's name for one.
    const QString instanceName
        = QString(serviceName) + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    for (const QString &name : { QString(serviceName), instanceName }) {
        if (m_bus.registerService(name)) {
            m_busName = name;
            return true;
        }
    }
    return false;
}

void MprisMediaControls::setPlayback(Playback playback)
{
    update(m_playback, playback);
}

void MprisMediaControls::setMetadata(const Metadata &metadata)
{
    update(m_metadata, metadata);
}

void MprisMediaControls::setVolume(double volume)
{
    update(m_volume, volume);
}

void MprisMediaControls::setControllable(bool controllable)
{
    update(m_controllable, controllable);
}

void MprisMediaControls::setNavigation(bool canGoNext, bool canGoPrevious)
{
    // Both updates start the same timer, so the pair goes out in one announcement.
    update(m_canGoNext, canGoNext);
    update(m_canGoPrevious, canGoPrevious);
}

void MprisMediaControls::setShuffle(bool shuffle)
{
    update(m_shuffle, shuffle);
}

void MprisMediaControls::setLoop(Loop loop)
{
    update(m_loop, loop);
}

void MprisMediaControls::seeked(Milliseconds position)
{
    m_position = position;
    // What changed before the jump (a new track starting partway) is told first.
    announceChanges();
    Q_EMIT m_player->Seeked(mpris::wireTime(position));
}

template<typename Field, typename Value> void MprisMediaControls::update(Field &field, Value &&value)
{
    // Starting a timer that already runs only restarts it, which is how several changes merge into
    // one.
    if (values::assign(field, std::forward<Value>(value)))
        m_announcement.start();
}

void MprisMediaControls::announceChanges()
{
    // When seeked calls this directly, a timeout may still be pending; its changes are covered
    // here.
    m_announcement.stop();
    const QVariantMap current = m_player->announced();
    QVariantMap changed;
    for (auto property = current.cbegin(); property != current.cend(); ++property) {
        // Only the net difference counts: a volume that goes from 1.0 to 0.5 and back before the
        // timer fires announces nothing.
        if (m_announced.value(property.key()) != property.value())
            changed.insert(property.key(), property.value());
    }
    m_announced = current;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // The last argument lists properties whose new value is not included; it is empty because each
    // changed one carries its value.
    signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
    m_bus.send(signal);
}
