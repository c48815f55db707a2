#pragma once

#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <optional>

class QTcpSocket;

/// @brief A relay on 127.0.0.1 in front of a server of the test, for streams
/// over a network that fails: it passes the server's answers on no faster
/// than a set rate once the first bytes of each have gone (as a stream
/// arrives from far away, so a player holds seconds of it, not the whole
/// file, yet starts without delay), and the test can take the network down
/// and bring it back.
///
/// Down, the relay either cuts every connection with a reset and refuses
/// the new ones (a server or router that went away), or goes silent: what
/// it holds is never delivered and new connections are accepted but never
/// answered (a network that vanished without a word). A connection silenced
/// stays silent after the network is back.
class StreamProxy : public QObject
{
    Q_OBJECT

public:
    enum class Outage { Cut, Silence };

    /// Relays to the server at `upstream` (its scheme, host and port),
    /// passing on the first `burstBytes` of each connection at once and the
    /// rest at `bytesPerSecond`.
    StreamProxy(const QUrl &upstream, qint64 burstBytes, qint64 bytesPerSecond, QObject *parent = nullptr);
    ~StreamProxy() override;

    /// `url` of the upstream server, as reached through the relay.
    [[nodiscard]] QUrl relayed(const QUrl &url) const;
    /// Connections accepted so far, those refused while down included.
    [[nodiscard]] int connections() const { return m_accepted; }

    void takeDown(Outage outage);
    void bringBack() { m_outage.reset(); }

private:
    struct Relay
    {
        QTcpSocket *client = nullptr;
        QTcpSocket *server = nullptr;
        QByteArray pending; ///< from the server, not yet passed on
        qint64 passedOn = 0;
        bool silenced = false;
    };

    void accept();
    /// Passes on each relay's share of the rate for one tick.
    void pump();
    void drop(Relay *relay);

    QUrl m_upstream;
    qint64 m_burstBytes;
    qint64 m_bytesPerTick;
    QTcpServer m_server;
    QTimer m_ticks;
    QList<Relay *> m_relays;
    std::optional<Outage> m_outage;
    int m_accepted = 0;
};
