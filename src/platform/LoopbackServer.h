#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <optional>

class QTcpSocket;

/// @brief A small HTTP server on 127.0.0.1 that receives one browser redirect
/// (the end of a sign-in in the system's browser).
///
/// It listens on the IPv4 loopback address only, on a port the system picks,
/// so no other machine can reach it. The first request for the callback path
/// is kept and answered with the given page; every other request, including a
/// second one for the callback path, gets 404 and leaves the wait running.
/// Each connection carries one request and is closed after the answer.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    /// `callbackPath` is compared with the request's path exactly, e.g.
    /// "/oauth/callback"; `page` is the UTF-8 HTML sent for the callback.
    LoopbackServer(QString callbackPath, QByteArray page, QObject *parent = nullptr);
    ~LoopbackServer() override;

    /// Starts listening. Throws std::runtime_error with the system's reason
    /// when no port can be opened.
    void listen();
    [[nodiscard]] bool isListening() const { return m_server.isListening(); }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    /// "http://127.0.0.1:<port>" followed by the callback path.
    [[nodiscard]] QUrl callbackUrl() const;

    /// The path and query of the first callback request, once it has come.
    [[nodiscard]] std::optional<QUrl> callback() const { return m_callback; }
    /// Waits until the callback has come and yields it; yields nothing when
    /// `timeout` (if any) passes first or the server is closed meanwhile.
    QCoro::Task<std::optional<QUrl>> waitForCallback(
        std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    /// Stops listening and drops every connection still open. Ends a running
    /// wait. Safe to call more than once.
    void close();

Q_SIGNALS:
    /// The callback has come or the server was closed.
    void settled();

private:
    void accept();
    void read(QTcpSocket *socket);
    void forget(const QObject *socket);
    void answer(QTcpSocket *socket, const QByteArray &requestHead);
    void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body = {});

    QString m_callbackPath;
    QByteArray m_page;
    QTcpServer m_server;
    /// Open connections with the part of their request head read so far.
    QHash<const QObject *, QByteArray> m_connections;
    /// Connections that have their answer and only wait to be closed.
    QSet<const QObject *> m_answered;
    std::optional<QUrl> m_callback;
};
