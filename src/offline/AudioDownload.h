#pragma once

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class FreeSpace;
class QNetworkAccessManager;
class QNetworkReply;

/// @brief One transfer of a track's audio into a file, resumed from what an
/// earlier one left.
///
/// The bytes go to `<file>.part` beside the file, which takes the name of
/// the file only when complete: as many bytes as the answer announced, every
/// one of them written. What is already in the part is asked for no more
/// (`Range: bytes=N-`) and kept only when the answer is the rest of the same
/// file (206 with a Content-Range starting at N); any other answer starts
/// over from the beginning. Before the bytes come and while they are written
/// the free space is checked, so a full disk ends the transfer with nothing
/// taken as complete.
class AudioDownload : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Complete, ///< the file is there, whole
        AddressRefused, ///< 401, 403, 404 or 410: the address no longer works
        Interrupted, ///< the connection went, or the service did not answer: the part waits
        StartOver, ///< the answer did not continue the part, which is emptied
        Refused, ///< the service's answer cannot make a copy
        DiskFull,
        OverLimit, ///< the copy would not fit in the space allowed
        WriteFailed,
    };

    struct Result
    {
        Outcome outcome = Outcome::Complete;
        QString reason; ///< for the user where it ends a copy, else for the log
        qint64 size = 0; ///< the answer's length, once known
    };

    /// Why a copy of that many bytes may not be kept, or nothing when it may.
    using Fits = std::function<std::optional<QString>(qint64 size)>;

    /// A transfer that stalls this long (no byte moves) counts as interrupted.
    static constexpr std::chrono::milliseconds stallLimit = std::chrono::seconds(30);
    /// At most this much of an answer waits in memory for the disk.
    static constexpr qint64 readBufferBytes = 1024 * 1024;

    AudioDownload(QNetworkAccessManager *network, QUrl address, QString filePath, const FreeSpace &space,
        Fits fits, QObject *parent = nullptr);
    ~AudioDownload() override;

    /// Where the bytes go until the file is complete.
    [[nodiscard]] static QString partPath(const QString &filePath);
    /// The text of a full disk, as every copy shows it.
    [[nodiscard]] static QString diskFullText();

    /// Sends the request; the end comes as ended(), never from within this call.
    void start();
    /// Ends the transfer without a word: the part stays as it is.
    void cancel();

Q_SIGNALS:
    void progressed(qint64 bytesDone, qint64 size);
    void ended(const AudioDownload::Result &result);

private:
    void readHeaders();
    /// Takes the status and lengths of the answer; false when it ended the transfer.
    bool acceptAnswer(int status);
    void readBody();
    void finish();
    /// Empties the part and ends, for a fresh transfer from the beginning.
    void startOver(const QString &reason);
    [[nodiscard]] bool roomFor(qint64 bytes) const;
    void end(Outcome outcome, const QString &reason = {});

    QNetworkAccessManager *m_network;
    QUrl m_address;
    QString m_filePath;
    QString m_folder;
    const FreeSpace &m_space;
    Fits m_fits;
    QFile m_part;
    QPointer<QNetworkReply> m_reply;
    /// Where the answer's body starts in the file.
    qint64 m_offset = 0;
    qint64 m_done = 0;
    qint64 m_size = -1; ///< unknown until the answer's headers
    bool m_headersRead = false;
    bool m_ended = false;
};
