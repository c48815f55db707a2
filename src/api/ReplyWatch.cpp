#include "api/ReplyWatch.h"

#include <QNetworkReply>
#include <utility>

namespace {

/// How much of an answer the reply holds before the network thread waits for
/// it to be read. Unbounded, a fast answer of several megabytes arrived in one
/// piece, and taking it in held the interface thread for up to 55 ms; in
/// pieces this size each takes well under a millisecond.
constexpr qint64 readBufferBytes = 256 * 1024;

} // namespace

ReplyWatch::ReplyWatch(QNetworkReply *reply, std::chrono::milliseconds stallLimit, qint64 maxBodyBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_maxBodyBytes(maxBodyBytes)
{
    reply->setReadBufferSize(readBufferBytes);
    m_stall.setSingleShot(true);
    m_stall.setInterval(stallLimit);
    connect(&m_stall, &QTimer::timeout, this, [this] { abortFor(Stop::Stalled); });
    connect(reply, &QNetworkReply::uploadProgress, this, &ReplyWatch::moved);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyWatch::moved);
    connect(reply, &QNetworkReply::redirected, this, &ReplyWatch::moved);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::checkAnnouncedLength);
    connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::collect);
    connect(reply, &QNetworkReply::finished, &m_stall, &QTimer::stop);
    if (!reply->isFinished())
        m_stall.start();
}

bool ReplyWatch::endedShort()
{
    const std::optional<qint64> announced = announcedLength();
    const QByteArray encoding = lastValueOf("Content-Encoding").toLower();
    if (!announced || !(encoding.isEmpty() || encoding == "identity"))
        return false;
    m_body += m_reply->readAll();
    return m_body.size() < *announced;
}

QByteArray ReplyWatch::takeBody()
{
    if (m_stop == Stop::None)
        m_body += m_reply->readAll();
    return std::exchange(m_body, {});
}

QByteArray ReplyWatch::lastValueOf(const QByteArray &header) const
{
    const QByteArray joined = m_reply->rawHeader(header);
    return joined.mid(joined.lastIndexOf(',') + 1).trimmed();
}

std::optional<qint64> ReplyWatch::announcedLength() const
{
    bool valid = false;
    const qint64 length = lastValueOf("Content-Length").toLongLong(&valid);
    return valid ? std::optional(length) : std::nullopt;
}

void ReplyWatch::moved()
{
    if (m_stop == Stop::None && !m_reply->isFinished())
        m_stall.start();
}

void ReplyWatch::checkAnnouncedLength()
{
    moved();
    const qint64 announced = announcedLength().value_or(0);
    if (announced > m_maxBodyBytes) {
        abortFor(Stop::TooLarge);
        return;
    }
    // Room for the whole body at once: a large answer is not copied again
    // each time the buffer outgrows itself.
    if (announced > m_body.capacity())
        m_body.reserve(announced);
}

void ReplyWatch::collect()
{
    moved();
    if (m_stop != Stop::None)
        return;
    // Read as it comes, so the reply buffers no more than one delivery and the
    // bound holds for answers without a Content-Length too.
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBodyBytes)
        abortFor(Stop::TooLarge);
}

void ReplyWatch::abortFor(Stop reason)
{
    if (m_stop != Stop::None || m_reply->isFinished())
        return;
    m_stop = reason;
    m_stall.stop();
    m_body.clear();
    // Ends the reply at once: its awaiting coroutine resumes inside this call
    // and reads stop(). Nothing here is touched afterwards.
    m_reply->abort();
}
