#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

class QNetworkReply;

/// @brief Keeps one request to the service within its bounds: collects the
/// answer body as it arrives, and aborts the reply when nothing has moved in
/// either direction for the stall limit, or when the answer announces or
/// reaches more than the size limit.
///
/// A request that keeps moving has no time limit. The watch is a child of the
/// reply, so it lives exactly as long as the reply, however the coroutine that
/// awaits the reply ends.
class ReplyWatch : public QObject
{
    Q_OBJECT

public:
    enum class Stop { None, Stalled, TooLarge };

    ReplyWatch(QNetworkReply *reply, std::chrono::milliseconds stallLimit, qint64 maxBodyBytes);

    /// Why the watch aborted the reply; None when it did not.
    [[nodiscard]] Stop stop() const { return m_stop; }
    /// Whether the ended reply brought fewer bytes than its answer announced.
    /// A compressed answer announces its compressed length and is not measured.
    [[nodiscard]] bool endedShort();
    /// The body that arrived, with whatever the ended reply still holds.
    [[nodiscard]] QByteArray takeBody();

private:
    /// The last value of a header: after a followed redirect Qt joins the
    /// values of both answers with ", ", and the last is the final answer's.
    [[nodiscard]] QByteArray lastValueOf(const QByteArray &header) const;
    /// The body length the answer announced, if it did.
    [[nodiscard]] std::optional<qint64> announcedLength() const;
    void moved();
    void checkAnnouncedLength();
    void collect();
    void abortFor(Stop reason);

    QNetworkReply *m_reply;
    QTimer m_stall;
    qint64 m_maxBodyBytes;
    QByteArray m_body;
    Stop m_stop = Stop::None;
};
