#pragma once

#include "models/Json.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <functional>
#include <utility>

class QTcpSocket;

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

/// One part of a multipart/form-data body as it arrived.
struct MultipartPart
{
    QByteArray name;
    QByteArray fileName; ///< empty for a plain field
    bool hasFileName = false;
    QByteArray contentType;
    HeaderList headers;
    QByteArray data;
};

/// Everything about one request that reached the FakeService.
struct RecordedRequest
{
    QByteArray method;
    QString path; ///< decoded path, without the query
    QByteArray rawTarget; ///< the request target exactly as sent
    QList<std::pair<QString, QString>> query; ///< decoded, in the order sent ('+' is a space)
    HeaderList headers; ///< in the order sent
    QByteArray body; ///< empty when the service discards bodies
    qint64 bodySize = 0;
    QList<MultipartPart> parts; ///< parsed when the body is multipart/form-data

    /// The first header of that name (case-insensitive), or a null array.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
    [[nodiscard]] bool hasHeader(const QByteArray &name) const { return !header(name).isNull(); }
    /// Names of all headers in the order sent, lower-cased.
    [[nodiscard]] QList<QByteArray> headerNames() const;
    /// The first query value of that name, or a null string.
    [[nodiscard]] QString queryValue(const QString &name) const;
    [[nodiscard]] Json jsonBody() const { return json::parse(body); }
};

/// @brief Holds the answers given to it (ScriptedAnswer::heldBy) until the
/// test opens it: the test, not a timer, sets when and in which order they go.
class AnswerGate : public QObject
{
    Q_OBJECT
public:
    /// Sends every answer held, and any given to it later at once.
    void open()
    {
        m_open = true;
        Q_EMIT opened();
    }
    [[nodiscard]] bool isOpen() const { return m_open; }

Q_SIGNALS:
    void opened();

private:
    bool m_open = false;
};

/// What the FakeService answers to one request.
struct ScriptedAnswer
{
    int status = 200;
    HeaderList headers; ///< sent as given; Content-Length is added unless present
    QByteArray body;
    int delayMs = 0; ///< wait this long before answering
    QPointer<AnswerGate> gate; ///< wait until it opens (then for delayMs) before answering
    bool drop = false; ///< close the connection without any answer
    bool ranges = false; ///< honour "Range: bytes=a-b" with 206 answers
    /// How a misbehaving service sends the body: only its first `bodyBytesSent`
    /// bytes (-1: all of it), one byte every `dripMs` milliseconds (0: at once),
    /// without a Content-Length unless `announceLength`, and what the connection
    /// does after the last byte sent.
    qsizetype bodyBytesSent = -1;
    int dripMs = 0;
    bool announceLength = true;
    enum class Ending { StayOpen, Close, Reset };
    Ending ending = Ending::StayOpen;

    static ScriptedAnswer json(int status, const Json &body);
    /// JSON text sent exactly as given (it may be malformed on purpose).
    static ScriptedAnswer jsonText(int status, const QByteArray &rawJson);
    static ScriptedAnswer raw(int status, const QByteArray &contentType, const QByteArray &body);
    static ScriptedAnswer dropped();
    /// A redirect with `status` to `location`, with a small JSON body.
    static ScriptedAnswer redirect(int status, const QByteArray &location);
    /// A file served with its type, its length and byte ranges, as a media server does.
    static ScriptedAnswer file(const QByteArray &contentType, const QByteArray &data);
    ScriptedAnswer &after(int milliseconds)
    {
        delayMs = milliseconds;
        return *this;
    }
    ScriptedAnswer &heldBy(AnswerGate &held)
    {
        gate = &held;
        return *this;
    }
};

/// @brief A real HTTP/1.1 server on 127.0.0.1 inside the test process.
///
/// A test scripts the answer per path (and optionally per method) and reads back
/// every request. Requests from the code under test cross a real loopback socket.
/// Unscripted paths answer 404 with a JSON error.
Q_DECLARE_METATYPE(ScriptedAnswer)

class FakeService : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<ScriptedAnswer(const RecordedRequest &)>;

    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    [[nodiscard]] quint16 port() const { return m_port; }
    /// "http://127.0.0.1:<port>": what the client takes as its base address.
    [[nodiscard]] QUrl baseUrl() const;
    /// baseUrl + "/api/v1/" + endpoint.
    [[nodiscard]] static QString apiPath(const QString &endpoint);

    /// Answers every request to `path` (any method) with `answer`.
    void on(const QString &path, const ScriptedAnswer &answer);
    /// Answers requests with this method to `path`; takes precedence over `on(path, ...)`.
    void on(const QByteArray &method, const QString &path, const ScriptedAnswer &answer);
    /// Computes the answer from the request.
    void on(const QString &path, Handler handler);
    void on(const QByteArray &method, const QString &path, Handler handler);
    /// Shorthands for API endpoints: onApi("me.php", ...) scripts "/api/v1/me.php".
    void onApi(const QString &endpoint, const ScriptedAnswer &answer) { on(apiPath(endpoint), answer); }
    void onApi(const QByteArray &method, const QString &endpoint, const ScriptedAnswer &answer)
    {
        on(method, apiPath(endpoint), answer);
    }
    void onApi(const QString &endpoint, Handler handler) { on(apiPath(endpoint), std::move(handler)); }

    /// Keep only the size of request bodies (for very large uploads).
    void setDiscardBodies(bool discard) { m_discardBodies = discard; }

    [[nodiscard]] const QList<RecordedRequest> &requests() const { return m_requests; }
    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString &path) const;
    [[nodiscard]] QList<RecordedRequest> apiRequests(const QString &endpoint) const
    {
        return requestsTo(apiPath(endpoint));
    }
    [[nodiscard]] int count(const QString &path) const { return int(requestsTo(path).size()); }
    void clearRequests() { m_requests.clear(); }

    /// Spins the event loop until `n` requests in all have arrived (or the time is up).
    bool waitForRequests(int n, int timeoutMs = 5000);
    /// Stops listening and closes every open connection.
    void close();
    /// Listens again on the port it had, with the answers it had: a service
    /// that comes back after close().
    [[nodiscard]] bool reopen();

Q_SIGNALS:
    void requestReceived(const RecordedRequest &request);

private:
    struct Connection;
    void accept();
    void readFrom(Connection *connection);
    bool parseOne(Connection *connection);
    void finishRequest(Connection *connection, RecordedRequest request);
    /// Answers once `answer`'s gate is open and its delay has passed.
    void respondInTime(
        QPointer<QTcpSocket> socket, const RecordedRequest &request, const ScriptedAnswer &answer);
    void respond(QTcpSocket *socket, const RecordedRequest &request, ScriptedAnswer answer);
    /// Writes `body` as `answer` says (all at once or drop by drop), then ends as it says.
    void sendBody(QTcpSocket *socket, QByteArray body, const ScriptedAnswer &answer);
    [[nodiscard]] Handler handlerFor(const RecordedRequest &request) const;

    QTcpServer m_server;
    /// The port it was given first, kept across close() and reopen().
    quint16 m_port = 0;
    QHash<QString, Handler> m_handlers; ///< key: "METHOD path" or " path" for any method
    QList<RecordedRequest> m_requests;
    QList<Connection *> m_connections;
    bool m_discardBodies = false;
};
