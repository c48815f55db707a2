#pragma once

#include "models/Json.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

/// Query parameters in the order they are sent.
using QueryItems = QList<std::pair<QString, QString>>;

/// What a new track upload sends. Values go out unchanged; the upload screen trims them.
struct TrackUpload
{
    QString audioPath;
    std::optional<QString> coverPath; ///< absent or blank: no cover
    QString title;
    QString description;
    QString genre;
    QString tags;
    QString visibility; ///< "public", "private" or "unlisted"
    QString trackType; ///< "original", "remix", "bootleg", "mix" or "edit"
    bool downloadsEnabled = false;
};

/// @brief The one client of the service's JSON API: the wire under the typed
/// calls of api/Endpoints.h.
///
/// It builds each request, sends it and reads its answer into a JSON object,
/// or throws: ApiException for answers of the service, TransportError when no
/// answer came. The typed calls are the one way to the endpoints; they alone
/// reach its requests. The client holds the session tokens but never changes
/// them itself: the session writes them.
class Api : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one Api client.")
    Q_PROPERTY(QString accessToken READ accessToken NOTIFY tokensChanged)
    Q_PROPERTY(QString refreshToken READ refreshToken NOTIFY tokensChanged)
    Q_PROPERTY(QUrl baseUrl READ baseUrl CONSTANT)

public:
    /// A request on which nothing has moved for this long has failed: the
    /// service stopped responding. A request that keeps moving has no limit.
    static constexpr std::chrono::milliseconds defaultStallTimeout = std::chrono::seconds(60);
    /// The largest answer body accepted; a larger one is refused as soon as
    /// it is announced or received, without reading the rest.
    static constexpr qint64 defaultMaxAnswerBytes = 64LL * 1024 * 1024;

    explicit Api(const QUrl &baseUrl, QObject *parent = nullptr);

    /// For tests: shorter limits than the defaults, for requests sent afterwards.
    void setStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }
    void setMaxAnswerBytes(qint64 bytes) { m_maxAnswerBytes = bytes; }

    [[nodiscard]] QString accessToken() const { return m_accessToken; }
    [[nodiscard]] QString refreshToken() const { return m_refreshToken; }
    /// For the session, the tokens' one writer; QML only reads them.
    void setAccessToken(const QString &token);
    void setRefreshToken(const QString &token);
    /// Scheme and host of the service, without a trailing slash.
    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }
    /// The client's connections, for transfers that are no call of the API
    /// (offline copies of audio): they share its transport settings.
    [[nodiscard]] QNetworkAccessManager *network() const { return m_network; }

    /// The address that starts a social sign-in in the browser; makes no request.
    [[nodiscard]] QUrl socialStartUrl(const QString &provider, const QString &callback) const;
    /// Aborts the running upload, which then fails with status 0 and
    /// "Upload cancelled."; nothing when no upload runs.
    void cancelUpload();

Q_SIGNALS:
    void tokensChanged();
    /// Progress of the running upload, in bytes.
    void uploadProgress(qint64 sent, qint64 total);

private:
    // The typed calls send every request through EndpointWire (Endpoints.cpp);
    // the tests of the wire itself and of the service's answers through
    // RawApi (tests/support). Nothing else reaches the requests.
    friend class EndpointWire;
    friend class RawApi;

    /// How one request goes to an endpoint.
    struct CallOptions
    {
        bool auth = true; ///< with the access token
        std::optional<Json> body {}; ///< a POST's; none sends `{}`
        QByteArray method = "GET";
        QueryItems query {};
    };

    /// What came back for one request.
    struct Received
    {
        std::optional<int> status; ///< nothing when no answer came at all (its reason is logged)
        QByteArray contentType;
        QByteArray body;
    };

    QCoro::Task<Json> call(QString endpoint, CallOptions options);
    /// Streams the files from disk as one multipart POST to upload.php.
    QCoro::Task<Json> upload(TrackUpload upload);
    /// Waits for the end of `reply` within the stall and size limits, and
    /// throws for what every request shares: a stall, an answer too large, a
    /// redirect away from the service, a transfer that failed after the status.
    QCoro::Task<Received> receive(QNetworkReply *reply);
    /// A request to the service's `url`, with the headers every request carries.
    [[nodiscard]] static QNetworkRequest serviceRequest(const QUrl &url);
    [[nodiscard]] QUrl endpointUrl(const QString &endpoint, const QueryItems &query = {}) const;
    [[nodiscard]] bool isServiceAddress(const QUrl &url) const;
    void addAuthorization(QNetworkRequest &request) const;

    QUrl m_baseUrl;
    QString m_accessToken;
    QString m_refreshToken;
    QNetworkAccessManager *m_network;
    std::chrono::milliseconds m_stallTimeout = defaultStallTimeout;
    qint64 m_maxAnswerBytes = defaultMaxAnswerBytes;
    QPointer<QNetworkReply> m_upload; ///< the running upload, for cancelUpload()
};
