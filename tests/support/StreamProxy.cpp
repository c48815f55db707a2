/*
 * Relays each accepted connection to a local server over a second socket. What the client sends
 * goes on at once; the server's answers collect in the relay's pending buffer, which a shared
 * timer empties at the set rate. An outage resets the relays or marks them silenced, and its state
 * also decides how connections accepted meanwhile are treated. However a relay ends, it goes
 * through drop(), which frees it.
 */
#include "StreamProxy.h"

#include "SocketReset.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto tick = 20ms;

} // namespace

// The rate becomes a share per 20 ms tick: 100000 bytes per second give 2000. The floor of 1 keeps
// rates below 50 from rounding down to nothing.
StreamProxy::StreamProxy(const QUrl &upstream, qint64 burstBytes, qint64 bytesPerSecond, QObject *parent)
    : QObject(parent)
    , m_upstream(upstream)
    , m_burstBytes(burstBytes)
    , m_bytesPerTick(std::max<qint64>(1, bytesPerSecond * tick.count() / 1000))
{
    connect(&m_server, &QTcpServer::newConnection, this, &StreamProxy::accept);
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_ticks, &QTimer::timeout, this, &StreamProxy::pump);
    m_ticks.start(tick);
}

StreamProxy::~StreamProxy()
{
    while (!m_relays.isEmpty())
        drop(m_relays.first());
}

QUrl StreamProxy::relayed(const QUrl &url) const
{
    QUrl through = url;
    through.setHost(QStringLiteral("127.0.0.1"));
    through.setPort(m_server.serverPort());
    return through;
}

void StreamProxy::takeDown(Outage outage)
{
    m_outage = outage;
    // A copy, since drop() takes relays out of m_relays during the loop.
    const QList<Relay *> relays = m_relays;
    for (Relay *relay : relays) {
        if (outage == Outage::Cut) {
            testing::resetConnection(relay->client);
            // The reset usually emits disconnected, whose handler has then dropped the relay
            // already; this call finds it gone from the list and returns.
            drop(relay);
        } else {
            relay->silenced = true;
        }
    }
}

void StreamProxy::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        ++m_accepted;
        if (m_outage == Outage::Cut) {
            testing::resetConnection(client);
            client->deleteLater();
            continue;
        }
        auto *relay = new Relay { client, new QTcpSocket(this), {}, 0, m_outage == Outage::Silence };
        m_relays.append(relay);
        connect(client, &QTcpSocket::readyRead, this, [relay] {
            if (!relay->silenced)
                relay->server->write(relay->client->readAll());
        });
        connect(relay->server, &QTcpSocket::readyRead, this, [relay] {
            if (!relay->silenced)
                relay->pending += relay->server->readAll();
        });
        // Either end going away ends the relay, once what it holds is out.
        connect(client, &QTcpSocket::disconnected, this, [this, relay] { drop(relay); });
        // Picks up bytes that reached the client before its readyRead was connected.
        connect(relay->server, &QTcpSocket::connected, this, [relay] {
            if (!relay->silenced)
                relay->server->write(relay->client->readAll());
        });
        // Only the port of the upstream URL is used, so it must be given explicitly.
        relay->server->connectToHost(QHostAddress::LocalHost, quint16(m_upstream.port()));
    }
}

void StreamProxy::pump()
{
    const QList<Relay *> relays = m_relays;
    for (Relay *relay : relays) {
        if (relay->silenced || relay->pending.isEmpty()) {
            if (!relay->silenced && relay->server->state() == QAbstractSocket::UnconnectedState
                && relay->pending.isEmpty())
                drop(relay); // the server has said all it had to say
            continue;
        }
        // With a burst of 60000 and 2000 per tick, the first share is 60000 and each later one
        // 2000.
        const qint64 share = std::max(m_bytesPerTick, m_burstBytes - relay->passedOn);
        relay->client->write(relay->pending.left(share));
        relay->pending.remove(0, share);
        relay->passedOn += share;
    }
}

void StreamProxy::drop(Relay *relay)
{
    // The list tells whether a relay is still alive, so a second call never touches freed memory.
    if (!m_relays.removeOne(relay))
        return;
    // Disconnected first, so that abort() cannot call back into handlers that hold this relay. The
    // sockets go by deleteLater() because drop() may be running inside a signal of one of them.
    relay->client->disconnect(this);
    relay->server->disconnect(this);
    relay->client->abort();
    relay->server->abort();
    relay->client->deleteLater();
    relay->server->deleteLater();
    delete relay;
}
