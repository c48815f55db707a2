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

/// @brief The one client of the service's JSON API.
///
/// Every endpoint is a coroutine that yields the whole answer object or throws:
/// ApiException for answers of the service, TransportError when no answer came.
/// The client holds the session tokens but never changes them itself.
class Api : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one Api client.")
    Q_PROPERTY(QString accessToken READ accessToken WRITE setAccessToken NOTIFY tokensChanged)
    Q_PROPERTY(QString refreshToken READ refreshToken WRITE setRefreshToken NOTIFY tokensChanged)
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
    void setAccessToken(const QString &token);
    void setRefreshToken(const QString &token);
    /// Scheme and host of the service, without a trailing slash.
    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }

    // Session
    QCoro::Task<Json> login(QString identity, QString password, QString twoFactorCode);
    QCoro::Task<Json> refresh();
    QCoro::Task<Json> logout();
    /// The address that starts a social sign-in in the browser; makes no request.
    [[nodiscard]] QUrl socialStartUrl(const QString &provider, const QString &callback) const;
    QCoro::Task<Json> socialExchange(QString code);
    QCoro::Task<Json> me();

    // Browsing
    QCoro::Task<Json> home();
    QCoro::Task<Json> discover();
    QCoro::Task<Json> trending();
    QCoro::Task<Json> search(QString text);
    QCoro::Task<Json> track(qint64 trackId);
    QCoro::Task<Json> like(qint64 trackId, bool active);
    QCoro::Task<Json> repost(qint64 trackId, bool active);
    QCoro::Task<Json> comment(qint64 trackId, QString text);
    QCoro::Task<Json> profile(qint64 userId);
    QCoro::Task<Json> follow(qint64 userId, bool active);

    // Library and playlists
    QCoro::Task<Json> library();
    QCoro::Task<Json> recordListen(qint64 trackId);
    QCoro::Task<Json> createPlaylist(QString title, QString visibility);
    QCoro::Task<Json> playlist(qint64 playlistId);
    QCoro::Task<Json> playlistAction(QString action, qint64 playlistId, std::optional<qint64> trackId = {});

    // Messages and notifications
    QCoro::Task<Json> messages();
    QCoro::Task<Json> conversation(qint64 conversationId);
    QCoro::Task<Json> sendMessage(qint64 userId, QString text);
    QCoro::Task<Json> notifications();
    QCoro::Task<Json> markNotificationRead(qint64 notificationId);
    QCoro::Task<Json> markAllNotificationsRead();

    // Account
    QCoro::Task<Json> account();
    QCoro::Task<Json> updateAccount(QString displayName, QString bio, QString email);
    QCoro::Task<Json> deactivateAccount(QString password);
    QCoro::Task<Json> security();
    /// `extra` is an object whose members follow `action` in the body, in its order.
    QCoro::Task<Json> securityAction(QString action, Json extra = Json::object());
    QCoro::Task<Json> verification();
    QCoro::Task<Json> requestVerification(QString reason);

    // Release and upload
    QCoro::Task<Json> checkWindowsUpdate();
    /// Streams the files from disk as one multipart POST to upload.php.
    QCoro::Task<Json> uploadTrack(TrackUpload upload);
    /// Aborts the running upload, which then fails with status 0 and
    /// "Upload cancelled."; nothing when no upload runs.
    void cancelUpload();

Q_SIGNALS:
    void tokensChanged();
    /// Progress of the running upload, in bytes.
    void uploadProgress(qint64 sent, qint64 total);

private:
    struct CallOptions
    {
        bool auth = true;
        std::optional<Json> body {};
        QByteArray method = "GET";
        std::optional<QueryItems> query {};
    };

    /// What came back for one request.
    struct Received
    {
        std::optional<int> status; ///< nothing when no answer came at all (its reason is logged)
        QByteArray contentType;
        QByteArray body;
    };

    QCoro::Task<Json> call(QString endpoint, CallOptions options);
    /// Waits for the end of `reply` within the stall and size limits, and
    /// throws for what every request shares: a stall, an answer too large, a
    /// redirect away from the service, a transfer that failed after the status.
    QCoro::Task<Received> receive(QNetworkReply *reply);
    /// A request to the service's `url`, with the headers every request carries.
    [[nodiscard]] static QNetworkRequest serviceRequest(const QUrl &url);
    [[nodiscard]] QUrl endpointUrl(
        const QString &endpoint, const std::optional<QueryItems> &query = {}) const;
    [[nodiscard]] bool isServiceAddress(const QUrl &url) const;
    void addAuthorization(QNetworkRequest &request) const;
    QCoro::Task<Json> post(QString endpoint, Json body, bool auth = true);

    QUrl m_baseUrl;
    QString m_accessToken;
    QString m_refreshToken;
    QNetworkAccessManager *m_network;
    std::chrono::milliseconds m_stallTimeout = defaultStallTimeout;
    qint64 m_maxAnswerBytes = defaultMaxAnswerBytes;
    QPointer<QNetworkReply> m_upload; ///< the running upload, for cancelUpload()
};
