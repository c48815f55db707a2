#include "offline/AudioDownload.h"

#include "offline/FreeSpace.h"
#include "offline/OfflineLog.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

/// Statuses that say the address itself no longer works: a signed address
/// run out, a file moved. The track's record has a fresh one.
bool refusesTheAddress(int status)
{
    return status == 401 || status == 403 || status == 404 || status == 410;
}

/// Statuses after which the same request may well succeed later.
bool isPassing(int status)
{
    return status == 408 || status == 429 || status >= 500;
}

struct ContentRange
{
    qint64 first = 0;
    qint64 last = 0;
    qint64 total = 0;
};

/// "bytes FIRST-LAST/TOTAL", consistent in itself; nothing for anything else.
std::optional<ContentRange> contentRangeOf(const QByteArray &header)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^bytes (\d{1,18})-(\d{1,18})/(\d{1,18})$)"));
    const auto match = pattern.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch())
        return std::nullopt;
    const ContentRange range { match.captured(1).toLongLong(), match.captured(2).toLongLong(),
        match.captured(3).toLongLong() };
    if (range.first > range.last || range.last >= range.total)
        return std::nullopt;
    return range;
}

} // namespace

AudioDownload::AudioDownload(QNetworkAccessManager *network, QUrl address, QString filePath,
    const FreeSpace &space, Fits fits, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_address(std::move(address))
    , m_filePath(std::move(filePath))
    , m_folder(QFileInfo(m_filePath).absolutePath())
    , m_space(space)
    , m_fits(std::move(fits))
    , m_part(partPath(m_filePath))
{ }

AudioDownload::~AudioDownload()
{
    cancel();
}

QString AudioDownload::partPath(const QString &filePath)
{
    return filePath + QStringLiteral(".part");
}

QString AudioDownload::diskFullText()
{
    return tr("Not enough free space to keep this track offline.");
}

void AudioDownload::start()
{
    // Unbuffered: a write that fails (a full disk) says so at once.
    if (!m_part.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        const QString reason = tr("The offline copy could not be written: %1").arg(m_part.errorString());
        QMetaObject::invokeMethod(
            this, [this, reason] { end(Outcome::WriteFailed, reason); }, Qt::QueuedConnection);
        return;
    }
    m_offset = m_part.size();
    m_part.seek(m_offset);

    QNetworkRequest request(m_address);
    // The bytes as the file has them: a compressed answer would count
    // differently from its announced length, and could not be resumed.
    request.setRawHeader("Accept-Encoding", "identity");
    // Audio often lives on another host than the service; no token goes with it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(int(stallLimit.count()));
    if (m_offset > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_offset) + '-');
    m_reply = m_network->get(request);
    m_reply->setParent(this);
    m_reply->setReadBufferSize(readBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &AudioDownload::readHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &AudioDownload::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &AudioDownload::finish);
}

void AudioDownload::cancel()
{
    m_ended = true;
    if (m_reply) {
        // Aborted once the reply's own signal, which may be what ended the
        // transfer, has returned: Qt's reply does not expect it within.
        m_reply->disconnect(this);
        m_reply->setParent(nullptr);
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
        m_reply->deleteLater();
        m_reply.clear();
    }
    m_part.close();
}

void AudioDownload::readHeaders()
{
    if (m_headersRead || m_ended)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A redirect on its way to be followed is not the answer yet.
    if (!status.isValid() || (status.toInt() >= 300 && status.toInt() < 400))
        return;
    m_headersRead = true;
    if (!acceptAnswer(status.toInt()))
        return;
    if (!roomFor(m_size - m_offset)) {
        end(Outcome::DiskFull, diskFullText());
        return;
    }
    if (const std::optional<QString> refusal = m_fits(m_size)) {
        end(Outcome::OverLimit, *refusal);
        return;
    }
    m_done = m_offset;
    Q_EMIT progressed(m_done, m_size);
}

bool AudioDownload::acceptAnswer(int status)
{
    if (refusesTheAddress(status)) {
        end(Outcome::AddressRefused, tr("The service refused the track's audio (status %1).").arg(status));
        return false;
    }
    if (isPassing(status)) {
        end(Outcome::Interrupted, QStringLiteral("status %1").arg(status));
        return false;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (status == 206) {
        const auto range = contentRangeOf(m_reply->rawHeader("Content-Range"));
        // The rest of the same file, all of it, or nothing of what the part holds.
        if (!range || range->first != m_offset || range->last + 1 != range->total
            || (length.isValid() && length.toLongLong() != range->total - range->first)) {
            startOver(QStringLiteral("the partial answer does not continue the part"));
            return false;
        }
        m_size = range->total;
        return true;
    }
    if (status == 416 && m_offset > 0) {
        startOver(QStringLiteral("the service has no bytes after the part"));
        return false;
    }
    if (status != 200) {
        end(Outcome::Refused, tr("The service refused the track's audio (status %1).").arg(status));
        return false;
    }
    if (!length.isValid()) {
        // Without a length nothing can tell a complete file from a cut one.
        end(Outcome::Refused, tr("The service did not say how long the track's audio is."));
        return false;
    }
    // The whole file: whatever the part held is replaced.
    if (m_offset > 0) {
        qCInfo(lcOffline) << "A resumed download starts over: the whole file came";
        m_part.resize(0);
        m_part.seek(0);
        m_offset = 0;
    }
    m_size = length.toLongLong();
    return true;
}

void AudioDownload::readBody()
{
    if (!m_headersRead)
        readHeaders();
    if (m_ended)
        return;
    const QByteArray bytes = m_reply->readAll();
    if (bytes.isEmpty())
        return;
    if (m_done + bytes.size() > m_size) {
        startOver(QStringLiteral("more bytes came than the answer announced"));
        return;
    }
    if (!roomFor(bytes.size())) {
        end(Outcome::DiskFull, diskFullText());
        return;
    }
    if (m_part.write(bytes) != bytes.size()) {
        const bool full = !roomFor(bytes.size());
        end(full ? Outcome::DiskFull : Outcome::WriteFailed,
            full ? diskFullText()
                 : tr("The offline copy could not be written: %1").arg(m_part.errorString()));
        return;
    }
    m_done += bytes.size();
    Q_EMIT progressed(m_done, m_size);
}

void AudioDownload::finish()
{
    readBody();
    if (m_ended)
        return;
    if (m_reply->error() != QNetworkReply::NoError || !m_headersRead) {
        end(Outcome::Interrupted, m_reply->errorString());
        return;
    }
    if (m_done != m_size) {
        end(Outcome::Interrupted,
            QStringLiteral("the answer ended after %1 of %2 bytes").arg(m_done).arg(m_size));
        return;
    }
    // Complete only once every byte is on its way to the disk.
    if (!m_part.flush()) {
        end(Outcome::WriteFailed, tr("The offline copy could not be written: %1").arg(m_part.errorString()));
        return;
    }
    m_part.close();
    QFile::remove(m_filePath);
    if (!QFile::rename(partPath(m_filePath), m_filePath)) {
        end(Outcome::WriteFailed, tr("The offline copy could not be written."));
        return;
    }
    end(Outcome::Complete);
}

void AudioDownload::startOver(const QString &reason)
{
    m_part.resize(0);
    end(Outcome::StartOver, reason);
}

bool AudioDownload::roomFor(qint64 bytes) const
{
    return m_space.bytesAvailable(m_folder) >= bytes;
}

void AudioDownload::end(Outcome outcome, const QString &reason)
{
    if (m_ended)
        return;
    cancel();
    Q_EMIT ended({ outcome, reason, m_size < 0 ? 0 : m_size });
}
