#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/// A service that reads only the start of an upload, then nothing more, so
/// the upload stalls with its body half sent; it notes whether the upload's
/// connection closed. Every other request gets a 404 at once.
class StalledService : public QTcpServer
{
public:
    StalledService()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setReadBufferSize(64 * 1024);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (socket == upload || socket->peek(64).contains("/upload.php")) {
                        upload = socket;
                        if (draining)
                            socket->readAll();
                        return;
                    }
                    if (socket->readAll().contains("\r\n\r\n"))
                        socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: application/json\r\n"
                                      "Content-Length: 2\r\n\r\n{}");
                });
                connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    if (socket == upload)
                        uploadClosed = true;
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }

    /// Reads the upload again, to its end: only a connection that is read
    /// shows that the other side has closed it.
    void drain()
    {
        draining = true;
        if (upload) {
            upload->setReadBufferSize(0);
            upload->readAll();
        }
    }

    [[nodiscard]] QUrl baseUrl() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort()));
    }

    QPointer<QTcpSocket> upload;
    bool draining = false;
    bool uploadClosed = false;
};
