#include "api/Api.h"

#include "api/AnswerReader.h"
#include "api/ApiException.h"
#include "api/ApiLog.h"
#include "api/FileNames.h"
#include "api/ReplyWatch.h"
#include "platform/NetworkAccess.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace {

const QByteArray deviceName = "Vorsai Windows";
QString invalidResponse()
{
    return Api::tr("The server returned an invalid response.");
}

QString invalidUploadResponse()
{
    return Api::tr("The server returned an invalid upload response.");
}

QString stoppedResponding()
{
    return Api::tr("The server stopped responding.");
}

QString unreachable()
{
    return Api::tr("Could not reach Vorsai. Check your connection and try again.");
}

QString brokeOff()
{
    return Api::tr("The connection to Vorsai broke off. Check your connection and try again.");
}

QString cutOff()
{
    return Api::tr("The connection closed before the whole answer arrived.");
}

QString redirectRefused()
{
    return Api::tr("The server redirected the request to another address, which is not followed.");
}

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

/// Form encoding of one query name or value: UTF-8, percent escapes, space as "+".
QByteArray encodeQueryComponent(const QString &text)
{
    return QUrl::toPercentEncoding(text).replace("%20", "+");
}

/// The status of an answer, or nothing when the request never got one.
std::optional<int> httpStatus(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return std::nullopt;
    return status.toInt();
}

/// Whether the reply ended because the transfer itself failed (connection
/// closed or reset, a broken answer), as opposed to the error Qt reports for an
/// HTTP error status, whose body is still the service's answer.
bool transferFailed(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError)
        || error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

/// The network manager follows redirects to the service's own origin only
/// (see NetworkAccess); one to another scheme, host or port ends the reply
/// with one of these.
bool redirectRefusedIn(const QNetworkReply &reply, std::optional<int> status)
{
    const bool redirect = status && *status >= 300 && *status <= 399;
    return reply.error() == QNetworkReply::InsecureRedirectError
        || (redirect && reply.error() == QNetworkReply::ProtocolUnknownError);
}

int defaultPort(const QUrl &url)
{
    return url.scheme() == u"https" ? 443 : 80;
}

/// A quoted parameter value of a form-data header, escaped as browsers do.
QByteArray quotedParameter(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

QHttpPart fieldPart(const QString &name, const QString &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=" + quotedParameter(name));
    part.setBody(value.toUtf8());
    return part;
}

/// A file part whose bytes are read from disk while the request is sent.
QHttpPart filePart(const QString &name, const QString &path, QHttpMultiPart *owner)
{
    auto *file = new QFile(path, owner);
    if (!file->open(QIODevice::ReadOnly))
        throw std::runtime_error(
            Api::tr("Could not read %1: %2").arg(path, file->errorString()).toStdString());
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
        "form-data; name=" + quotedParameter(name)
            + "; filename=" + quotedParameter(files::lastSegment(path)));
    part.setRawHeader("Content-Type", "application/octet-stream");
    part.setBodyDevice(file);
    return part;
}

/// Set on an upload's reply that cancelUpload() aborted.
const char cancelledMark[] = "vorsaiCancelled";

bool wasCancelled(const QNetworkReply &reply)
{
    return reply.property(cancelledMark).toBool();
}

bool isBlank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

} // namespace

Api::Api(const QUrl &baseUrl, QObject *parent)
    : QObject(parent)
    , m_baseUrl(baseUrl.adjusted(QUrl::StripTrailingSlash))
    , m_network(network::createManager(this))
{ }

void Api::setAccessToken(const QString &token)
{
    if (token == m_accessToken)
        return;
    m_accessToken = token;
    Q_EMIT tokensChanged();
}

void Api::setRefreshToken(const QString &token)
{
    if (token == m_refreshToken)
        return;
    m_refreshToken = token;
    Q_EMIT tokensChanged();
}

QUrl Api::endpointUrl(const QString &endpoint, const QueryItems &query) const
{
    QByteArray address = m_baseUrl.toEncoded() + "/api/v1/" + QUrl::toPercentEncoding(endpoint, "./");
    if (!query.isEmpty()) {
        QByteArrayList pairs;
        for (const auto &[name, value] : query)
            pairs.append(encodeQueryComponent(name) + '=' + encodeQueryComponent(value));
        address += '?' + pairs.join('&');
    }
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

bool Api::isServiceAddress(const QUrl &url) const
{
    return url.scheme() == m_baseUrl.scheme() && url.host() == m_baseUrl.host()
        && url.port(defaultPort(url)) == m_baseUrl.port(defaultPort(m_baseUrl));
}

void Api::addAuthorization(QNetworkRequest &request) const
{
    // The token is for the service alone; every request goes to it today, and
    // this keeps it so for any request added later.
    if (!m_accessToken.isEmpty() && isServiceAddress(request.url()))
        request.setRawHeader("Authorization", "Bearer " + m_accessToken.toUtf8());
}

QNetworkRequest Api::serviceRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-Device-Name", deviceName);
    // Qt's own guard against compressed answers that inflate without end
    // ends such a reply with a broken body after 10 MiB, and left it waiting
    // for the silence limit; it also refused sound answers of that size. The
    // reply's watch counts the inflated bytes against the answer bound
    // instead, and refuses an answer as soon as it passes it.
    request.setDecompressedSafetyCheckThreshold(-1);
    return request;
}

QCoro::Task<Api::Received> Api::receive(QNetworkReply *reply)
{
    auto *watch = new ReplyWatch(reply, m_stallTimeout, m_maxAnswerBytes);
    co_await reply;

    Received received;
    received.status = httpStatus(*reply);
    switch (watch->stop()) {
    case ReplyWatch::Stop::Stalled:
        throw TransportError(stoppedResponding());
    case ReplyWatch::Stop::TooLarge:
        throw ApiException(received.status.value_or(0), answer::tooLargeMessage());
    case ReplyWatch::Stop::None:
        break;
    }
    if (redirectRefusedIn(*reply, received.status))
        throw ApiException(received.status.value_or(0), redirectRefused());
    // The network's own words ("Connection refused", "Host ... not found")
    // help whoever reads the log; the screen says what a person can do.
    if (!received.status) {
        qCWarning(lcApi).noquote() << "No answer to" << reply->url().path() << "-" << reply->errorString();
        co_return received;
    }
    // An answer cut off after its status is not an answer.
    if (transferFailed(reply->error())) {
        qCWarning(lcApi).noquote() << "The answer to" << reply->url().path() << "broke off -"
                                   << reply->errorString();
        throw TransportError(brokeOff());
    }
    // Qt reports a connection that closed too early as RemoteHostClosedError,
    // except on an answer with an error status, whose own error code hides it.
    if (watch->endedShort())
        throw TransportError(cutOff());
    received.body = watch->takeBody();
    received.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    co_return received;
}

QCoro::Task<Json> Api::call(QString endpoint, CallOptions options)
{
    QNetworkRequest request = serviceRequest(endpointUrl(endpoint, options.query));
    request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    if (options.auth)
        addAuthorization(request);

    ReplyPtr reply;
    if (options.method == "POST")
        reply.reset(m_network->post(request, json::serialize(options.body.value_or(Json::object()))));
    else
        reply.reset(m_network->get(request));
    Received received = co_await receive(reply.get());
    // Let go of the reply before the answer is read on a worker: the client,
    // which owns every reply, may be gone by the time the reading ends.
    reply.reset();
    if (!received.status)
        throw TransportError(unreachable());
    auto reading = answer::readInBackground(
        *received.status, std::move(received.contentType), std::move(received.body), invalidResponse());
    co_return co_await std::move(reading);
}

QUrl Api::socialStartUrl(const QString &provider, const QString &callback) const
{
    return endpointUrl(QStringLiteral("social-start.php"),
        QueryItems { { QStringLiteral("provider"), provider }, { QStringLiteral("callback"), callback } });
}

QCoro::Task<Json> Api::upload(TrackUpload upload)
{
    if (!QFileInfo(upload.audioPath).isFile())
        throw ApiException(0, Api::tr("The selected audio file no longer exists."));
    const bool withCover = !isBlank(upload.coverPath);
    if (withCover && !QFileInfo(*upload.coverPath).isFile())
        throw ApiException(0, Api::tr("The selected cover artwork no longer exists."));

    auto multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    multiPart->append(fieldPart(QStringLiteral("title"), upload.title));
    multiPart->append(fieldPart(QStringLiteral("description"), upload.description));
    multiPart->append(fieldPart(QStringLiteral("genre"), upload.genre));
    multiPart->append(fieldPart(QStringLiteral("tags"), upload.tags));
    multiPart->append(fieldPart(QStringLiteral("visibility"), upload.visibility));
    multiPart->append(fieldPart(QStringLiteral("track_type"), upload.trackType));
    multiPart->append(fieldPart(QStringLiteral("downloads_enabled"),
        upload.downloadsEnabled ? QStringLiteral("1") : QStringLiteral("0")));
    multiPart->append(filePart(QStringLiteral("audio"), upload.audioPath, multiPart.get()));
    if (withCover)
        multiPart->append(filePart(QStringLiteral("cover"), *upload.coverPath, multiPart.get()));

    QNetworkRequest request = serviceRequest(endpointUrl(QStringLiteral("upload.php")));
    addAuthorization(request);

    ReplyPtr reply(m_network->post(request, multiPart.get()));
    multiPart.release()->setParent(reply.get()); // the parts are read until the reply ends
    connect(reply.get(), &QNetworkReply::uploadProgress, this, &Api::uploadProgress);
    m_upload = reply.get();
    std::optional<Received> received;
    try {
        received = co_await receive(reply.get());
    } catch (...) {
        // An abort after the answer's status ends as a failed transfer.
        if (!wasCancelled(*reply))
            throw;
    }
    if (wasCancelled(*reply))
        throw ApiException(0, Api::tr("Upload cancelled."));
    if (!received->status)
        throw ApiException(0, Api::tr("Could not connect to Vorsai to upload the track."));
    co_return answer::read(*received->status, received->contentType, received->body, invalidUploadResponse());
}

void Api::cancelUpload()
{
    if (!m_upload || m_upload->isFinished())
        return;
    m_upload->setProperty(cancelledMark, true);
    // Resumes the awaiting upload inside this call, which reads the mark.
    m_upload->abort();
}
