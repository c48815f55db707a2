#include "platform/LoopbackServer.h"

#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <stdexcept>

namespace {

/// A browser's request head is a few hundred bytes; anything far larger is
/// not a browser being sent back, and is not buffered without end.
constexpr qsizetype maxHeadSize = 16 * 1024;

const QByteArray endOfHead = "\r\n\r\n";

/// "METHOD /origin-form-target HTTP/1.x": the only request line accepted.
const QRegularExpression &requestLinePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z]{1,16} (/[\\x21-\\x7E]*) HTTP/1\\.[01]$"));
    return pattern;
}

} // namespace

LoopbackServer::LoopbackServer(QString callbackPath, QByteArray page, QObject *parent)
    : QObject(parent)
    , m_callbackPath(std::move(callbackPath))
    , m_page(std::move(page))
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::accept);
}

LoopbackServer::~LoopbackServer()
{
    close();
}

void LoopbackServer::listen()
{
    // Never QHostAddress::Any: the callback carries a one-time sign-in code
    // that must not be reachable from the network.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error(
            QCoreApplication::translate("LoopbackServer", "Could not open a local port for the sign-in: %1")
                .arg(m_server.errorString())
                .toStdString());
    qCDebug(lcPlatform) << "Waiting for the browser on 127.0.0.1 port" << port();
}

QUrl LoopbackServer::callbackUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(m_callbackPath));
}

QCoro::Task<std::optional<QUrl>> LoopbackServer::waitForCallback(
    std::optional<std::chrono::milliseconds> timeout)
{
    if (!m_callback && m_server.isListening() && (!timeout || timeout->count() > 0))
        co_await qCoro(this, &LoopbackServer::settled, timeout.value_or(std::chrono::milliseconds(-1)));
    // A copy: QCoro 0.8 moves from an lvalue that is co_returned, which would
    // empty the member.
    co_return std::optional<QUrl>(m_callback);
}

void LoopbackServer::close()
{
    const bool wasListening = m_server.isListening();
    m_server.close();
    const QList<QTcpSocket *> connections = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
    m_connections.clear();
    m_answered.clear();
    for (QTcpSocket *socket : connections) {
        socket->abort();
        socket->deleteLater();
    }
    if (wasListening)
        Q_EMIT settled();
}

void LoopbackServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_connections.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, &LoopbackServer::forget);
    }
}

void LoopbackServer::read(QTcpSocket *socket)
{
    const auto connection = m_connections.find(socket);
    if (connection == m_connections.end() || m_answered.contains(socket)) {
        socket->readAll(); // one request per connection: the rest is not looked at
        return;
    }
    QByteArray &head = connection.value();
    head += socket->readAll();
    const qsizetype end = head.indexOf(endOfHead);
    if (end >= 0)
        answer(socket, head.left(end));
    else if (head.size() > maxHeadSize)
        reply(socket, "431 Request Header Fields Too Large");
}

void LoopbackServer::forget(const QObject *socket)
{
    m_connections.remove(socket);
    m_answered.remove(socket);
}

void LoopbackServer::answer(QTcpSocket *socket, const QByteArray &requestHead)
{
    // The head may be the request line alone (no header fields).
    const QString requestLine = QString::fromLatin1(requestHead.split('\r').constFirst());
    const QRegularExpressionMatch match = requestLinePattern().match(requestLine);
    if (!match.hasMatch()) {
        reply(socket, "400 Bad Request");
        return;
    }
    const QString target = match.captured(1);
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    if (path != m_callbackPath || m_callback) {
        reply(socket, "404 Not Found");
        return;
    }
    m_callback = QUrl::fromEncoded(target.toLatin1());
    reply(socket, "200 OK", m_page);
    Q_EMIT settled();
}

void LoopbackServer::reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body)
{
    m_answered.insert(socket);
    QByteArray response = "HTTP/1.1 " + status + "\r\n";
    if (!body.isEmpty())
        response += "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n";
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket->write(response);
    // Handed to the system at once, so that closing the server right after the
    // callback still delivers the page.
    socket->flush();
    socket->disconnectFromHost();
}
