/*
 * Plays the HTTP service for tests over a real loopback socket. Bytes gather per connection until
 * they make a whole request, which is recorded, announced and then matched with the handler
 * scripted for its method and path. The handler's answer may wait for a gate and a delay before
 * its head and body are written. All of it runs on the event loop, so a test must keep that loop
 * spinning to be served. A connection's state outlives its socket and is freed in close().
 */
#include "FakeService.h"

#include "SocketReset.h"
#include "TaskRunner.h"

#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 416:
        return "Range Not Satisfiable";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // Reached by codes not listed above: a redirect with 302 goes out as "302 Status".
        return "Status";
    }
}

QString decodeQueryComponent(QByteArray part)
{
    // Before the percent decoding, or an encoded plus would become a space too: "a%2Bb+c" must
    // give "a+b c".
    part.replace('+', ' ');
    return QUrl::fromPercentEncoding(part);
}

QList<std::pair<QString, QString>> parseQuery(const QByteArray &query)
{
    QList<std::pair<QString, QString>> items;
    // Splitting empty text yields one empty piece, which would be recorded as a parameter without
    // a name.
    if (query.isEmpty())
        return items;
    for (const QByteArray &pair : query.split('&')) {
        // Only the first "=" separates, so "a=b=c" is "a" with the value "b=c". Decoding comes
        // after the splitting, which keeps an encoded "&" or "=" inside its value.
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            items.emplaceBack(decodeQueryComponent(pair), QString());
        else
            items.emplaceBack(decodeQueryComponent(pair.left(eq)), decodeQueryComponent(pair.mid(eq + 1)));
    }
    return items;
}

// The first header of that name wins, in whatever case it was sent. An absent header and one
// without a value both come out empty.
QByteArray headerIn(const HeaderList &headers, const QByteArray &name)
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

/// A parameter of a header value such as `form-data; name="x"; filename="y"`.
std::optional<QByteArray> headerParameter(const QByteArray &value, const QByteArray &name)
{
    // A parameter needs a semicolon before it, so the leading "form-data" is not taken for one.
    // Inside quotes a backslash carries the next character along, which lets a value contain a
    // quote or a semicolon.
    static const QRegularExpression pattern(
        QStringLiteral(R"re(;\s*([A-Za-z0-9_*-]+)\s*=\s*(?:"((?:[^"\\]|\\.)*)"|([^;\s]*)))re"));
    auto it = pattern.globalMatch(QString::fromUtf8(value));
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.captured(1).compare(QString::fromLatin1(name), Qt::CaseInsensitive) != 0)
            continue;
        // A quoted value (possibly empty) was captured as 2, a bare one as 3.
        const bool quoted = match.capturedStart(2) >= 0;
        // Backslashes inside a quoted value are returned as they were sent. An empty value is
        // still a value, unlike the nullopt below: this is how a part with an empty file name
        // differs from one without any.
        return match.captured(quoted ? 2 : 3).toUtf8();
    }
    return std::nullopt;
}

QList<MultipartPart> parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<MultipartPart> parts;
    const auto boundary = headerParameter(contentType, "boundary");
    if (!contentType.toLower().startsWith("multipart/form-data") || !boundary)
        return parts;
    // With the boundary "abc", parts are separated by "--abc" and the last one is followed by
    // "--abc--". Each turn of the loop starts with `pos` on a delimiter.
    const QByteArray delimiter = "--" + *boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            break;
        MultipartPart part;
        for (const QByteArray &line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            const qsizetype colon = trimmed.indexOf(':');
            if (colon > 0)
                part.headers.emplaceBack(trimmed.left(colon).trimmed(), trimmed.mid(colon + 1).trimmed());
        }
        const QByteArray disposition = headerIn(part.headers, "Content-Disposition");
        part.name = headerParameter(disposition, "name").value_or(QByteArray());
        if (const auto fileName = headerParameter(disposition, "filename")) {
            part.fileName = *fileName;
            part.hasFileName = true;
        }
        part.contentType = headerIn(part.headers, "Content-Type");
        const qsizetype dataStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so it is searched for
        // together with it. Data that ends in a line break of its own keeps that one, and a part
        // without data gives an empty array.
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        // A part whose closing delimiter is absent is left out; those before it are kept.
        if (next < 0)
            break;
        part.data = body.mid(dataStart, next - dataStart);
        parts.append(part);
        // Past the line break only, onto the delimiter, which the top of the loop steps over.
        pos = next + 2;
    }
    return parts;
}

} // namespace

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    return headerIn(headers, name);
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    // Lower case for easy comparison; the order and any repeated names stay as sent.
    for (const auto &header : headers)
        names.append(header.first.toLower());
    return names;
}

QString RecordedRequest::queryValue(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return {};
}

ScriptedAnswer ScriptedAnswer::json(int status, const Json &body)
{
    return jsonText(status, json::serialize(body));
}

ScriptedAnswer ScriptedAnswer::jsonText(int status, const QByteArray &rawJson)
{
    return raw(status, "application/json; charset=utf-8", rawJson);
}

ScriptedAnswer ScriptedAnswer::raw(int status, const QByteArray &contentType, const QByteArray &body)
{
    ScriptedAnswer answer;
    answer.status = status;
    // An empty type sends no Content-Type header at all, rather than an empty one.
    if (!contentType.isEmpty())
        answer.headers.emplaceBack("Content-Type", contentType);
    answer.body = body;
    return answer;
}

ScriptedAnswer ScriptedAnswer::dropped()
{
    ScriptedAnswer answer;
    answer.drop = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::redirect(int status, const QByteArray &location)
{
    ScriptedAnswer answer = json(status, Json { { "moved", true } });
    answer.headers.emplaceBack("Location", location);
    return answer;
}

ScriptedAnswer ScriptedAnswer::file(const QByteArray &contentType, const QByteArray &data)
{
    ScriptedAnswer answer = raw(200, contentType, data);
    // Lets respond() cut the data to the Range header of a request.
    answer.ranges = true;
    return answer;
}

// What is known of one client between two reads, as a request may arrive in several pieces. The
// entry stays in m_connections after the client has gone; `socket` is null once the socket has
// been deleted.
struct FakeService::Connection
{
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    // The request being read: its head is parsed, its body may still be arriving.
    bool haveHead = false;
    RecordedRequest current;
    // Body bytes still to come for `current`; the request is complete at 0.
    qint64 bodyRemaining = 0;
};

FakeService::FakeService(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeService::accept);
    // Port 0 lets the system choose a free one, so tests running side by side do not collide.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("FakeService could not listen on 127.0.0.1: %s", qPrintable(m_server.errorString()));
    // Kept because the server forgets its port when it closes, and reopen() needs the same one.
    m_port = m_server.serverPort();
}

FakeService::~FakeService()
{
    close();
}

QUrl FakeService::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

QString FakeService::apiPath(const QString &endpoint)
{
    return QStringLiteral("/api/v1/") + endpoint;
}

void FakeService::on(const QString &path, const ScriptedAnswer &answer)
{
    on(path, [answer](const RecordedRequest &) { return answer; });
}

void FakeService::on(const QByteArray &method, const QString &path, const ScriptedAnswer &answer)
{
    on(method, path, [answer](const RecordedRequest &) { return answer; });
}

void FakeService::on(const QString &path, Handler handler)
{
    // The key is the method, a space and the path; with no method it starts with the space, which
    // handlerFor() falls back to. Scripting the same key again replaces the earlier handler.
    m_handlers.insert(QStringLiteral(" ") + path, std::move(handler));
}

void FakeService::on(const QByteArray &method, const QString &path, Handler handler)
{
    m_handlers.insert(QString::fromLatin1(method) + QLatin1Char(' ') + path, std::move(handler));
}

QList<RecordedRequest> FakeService::requestsTo(const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const RecordedRequest &request : m_requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

bool FakeService::waitForRequests(int n, int timeoutMs)
{
    // Counts everything in m_requests, including what came before this call.
    return testing::spinUntil([&] { return m_requests.size() >= n; }, timeoutMs);
}

void FakeService::close()
{
    m_server.close();
    for (Connection *connection : std::as_const(m_connections)) {
        if (connection->socket) {
            // The socket is silenced before its connection is deleted, since its readyRead handler
            // holds a plain pointer to that connection.
            connection->socket->abort();
            connection->socket->deleteLater();
        }
        delete connection;
    }
    m_connections.clear();
}

bool FakeService::reopen()
{
    // On the old port, so addresses made from baseUrl() earlier work again. Fails while the server
    // is still listening or when the port has been taken.
    return m_server.listen(QHostAddress::LocalHost, m_port);
}

void FakeService::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new Connection;
        connection->socket = socket;
        m_connections.append(connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readFrom(connection); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FakeService::readFrom(Connection *connection)
{
    if (!connection->socket)
        return;
    connection->buffer.append(connection->socket->readAll());
    // One read may bring part of a request or several at once, so parsing goes on until the buffer
    // holds no complete one.
    while (parseOne(connection)) { }
}

// Takes one request off the buffer and has it answered. False means that more bytes are needed;
// what has been read so far stays in the connection for the next call.
bool FakeService::parseOne(Connection *connection)
{
    if (!connection->haveHead) {
        const qsizetype headEnd = connection->buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return false;
        const QList<QByteArray> lines = connection->buffer.left(headEnd).split('\n');
        // What remains starts with the body, or with the next request if there is none.
        connection->buffer.remove(0, headEnd + 4);
        RecordedRequest request;
        // value() gives empty text for a missing word, so a malformed request line is recorded
        // rather than stopping the test.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.rawTarget = requestLine.value(1);
        const qsizetype questionMark = request.rawTarget.indexOf('?');
        const QByteArray rawPath
            = questionMark < 0 ? request.rawTarget : request.rawTarget.left(questionMark);
        // Only the path is decoded, and a plus stays a plus in it; `rawTarget` keeps what was
        // sent.
        request.path = QUrl::fromPercentEncoding(rawPath);
        if (questionMark >= 0)
            request.query = parseQuery(request.rawTarget.mid(questionMark + 1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.emplaceBack(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
        }
        connection->current = request;
        // A missing length reads as 0, which completes the request with its head.
        connection->bodyRemaining = request.header("Content-Length").toLongLong();
        connection->haveHead = true;
    }

    RecordedRequest &request = connection->current;
    // Never more than this body, as later bytes belong to the next request. With a length of 10
    // and 4 bytes here, 4 are taken and 6 remain; if 8 more arrive, 6 complete the body and 2 stay
    // in the buffer.
    const qint64 take = qMin<qint64>(connection->bodyRemaining, connection->buffer.size());
    if (take > 0) {
        if (!m_discardBodies)
            request.body.append(connection->buffer.left(take));
        // Counted even when the bytes are discarded, so a test can still check the size of a large
        // upload.
        request.bodySize += take;
        connection->buffer.remove(0, take);
        connection->bodyRemaining -= take;
    }
    if (connection->bodyRemaining > 0)
        return false;

    // Reset before the handler runs: if that spins the event loop, a read arriving meanwhile must
    // begin with a new head.
    connection->haveHead = false;
    finishRequest(connection, std::exchange(connection->current, RecordedRequest()));
    return true;
}

void FakeService::finishRequest(Connection *connection, RecordedRequest request)
{
    if (!m_discardBodies)
        request.parts = parseMultipart(request.header("Content-Type"), request.body);
    // Recorded and announced first, so the handler finds this request in the list, and a directly
    // connected slot can still script the answer.
    m_requests.append(request);
    Q_EMIT requestReceived(request);

    // A copy, as the handler may call on() and replace its own entry while it runs.
    const Handler handler = handlerFor(request);
    ScriptedAnswer answer = handler
        ? handler(request)
        : ScriptedAnswer::json(404, Json { { "error", "Not scripted in the test." } });
    respondInTime(connection->socket, request, answer);
}

void FakeService::respondInTime(
    QPointer<QTcpSocket> socket, const RecordedRequest &request, const ScriptedAnswer &answer)
{
    // The gate comes before the delay: once opened, it leads back here, and only then does the
    // delay start. With a delay of 50 ms and a gate opened after 200, the answer leaves after
    // about 250.
    if (answer.gate && !answer.gate->isOpen()) {
        connect(
            answer.gate, &AnswerGate::opened, this,
            [this, socket, request, answer] { respondInTime(socket, request, answer); },
            Qt::SingleShotConnection);
    } else if (answer.delayMs > 0) {
        QTimer::singleShot(answer.delayMs, this, [this, socket, request, answer] {
            // The client may have hung up during the wait.
            if (socket)
                respond(socket, request, answer);
        });
    } else if (socket) {
        respond(socket, request, answer);
    }
}

FakeService::Handler FakeService::handlerFor(const RecordedRequest &request) const
{
    // A handler for this very method goes before one for any method. With neither, the result is
    // an empty handler, which finishRequest() turns into a 404.
    const auto exact
        = m_handlers.constFind(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
    if (exact != m_handlers.cend())
        return *exact;
    return m_handlers.value(QStringLiteral(" ") + request.path);
}

void FakeService::respond(QTcpSocket *socket, const RecordedRequest &request, ScriptedAnswer answer)
{
    // The client sees the connection break without even a status line.
    if (answer.drop) {
        socket->abort();
        return;
    }
    QByteArray body = answer.body;
    int status = answer.status;
    HeaderList headers = answer.headers;
    if (answer.ranges) {
        headers.emplaceBack("Accept-Ranges", "bytes");
        static const QRegularExpression rangePattern(QStringLiteral(R"(^bytes=(\d*)-(\d*)$)"));
        const auto match = rangePattern.match(QString::fromLatin1(request.header("Range")));
        // A missing or different Range, such as one listing several ranges, gets the whole body
        // with the scripted status.
        if (match.hasMatch() && status == 200) {
            const qint64 size = body.size();
            // Of 10 bytes, "bytes=2-5" gives 2 to 5, "bytes=4-" gives 4 to 9 and "bytes=-3", the
            // last three, gives 7 to 9. An end past the data is cut, so "bytes=2-50" gives 2 to 9.
            qint64 first = match.captured(1).isEmpty() ? size - match.captured(2).toLongLong()
                                                       : match.captured(1).toLongLong();
            qint64 last = match.captured(1).isEmpty() || match.captured(2).isEmpty()
                ? size - 1
                : qMin(match.captured(2).toLongLong(), size - 1);
            // Asking for the last 20 of 10 bytes gives -10, which means all of them.
            first = qMax<qint64>(first, 0);
            if (first >= size || first > last) {
                status = 416;
                headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(size));
                body.clear();
            } else {
                status = 206;
                headers.emplaceBack("Content-Range",
                    "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/'
                        + QByteArray::number(size));
                // Both ends are included, hence the 1: from 2 to 5 are 4 bytes.
                body = body.mid(first, last - first + 1);
            }
        }
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bool haveLength = false;
    for (const auto &[name, value] : headers) {
        head += name + ": " + value + "\r\n";
        haveLength = haveLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
    }
    // A scripted length stands, even if it differs from the body. The size is taken before the
    // body is shortened below: HEAD announces what GET would send, and a body of 10 bytes cut to 4
    // still announces 10, as a broken download does.
    if (!haveLength && answer.announceLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "\r\n";
    socket->write(head);
    if (request.method == "HEAD")
        body.clear();
    // A negative count sends everything; 0 sends the head alone.
    if (answer.bodyBytesSent >= 0)
        body.truncate(answer.bodyBytesSent);
    sendBody(socket, body, answer);
}

void FakeService::sendBody(QTcpSocket *socket, QByteArray body, const ScriptedAnswer &answer)
{
    const auto end = [](QTcpSocket *socket, ScriptedAnswer::Ending ending) {
        switch (ending) {
        case ScriptedAnswer::Ending::StayOpen:
            break;
        case ScriptedAnswer::Ending::Close:
            socket->disconnectFromHost(); // after what is written has gone out
            break;
        case ScriptedAnswer::Ending::Reset:
            testing::resetConnection(socket);
            break;
        }
    };
    // An empty body has nothing to drip, so its ending follows at once.
    if (answer.dripMs <= 0 || body.isEmpty()) {
        socket->write(body);
        end(socket, answer.ending);
        return;
    }
    // Owned by the socket, so a client that hangs up ends the dripping and the handler never runs
    // with a deleted socket.
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket,
        [socket, timer, body, ending = answer.ending, end, sent = qsizetype(0)]() mutable {
            // One byte a tick, the first after a full interval: 5 bytes at 20 ms take about 100
            // ms.
            socket->write(body.mid(sent++, 1));
            if (sent < body.size())
                return;
            // The socket may live on after the ending, and a running timer would keep firing.
            timer->stop();
            end(socket, ending);
        });
    timer->start(answer.dripMs);
}
